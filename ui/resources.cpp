#include "resources.h"

#include <QtGlobal>

// The macro declares a function and so must stand outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace pondrel {

void RegisterResources() {
  [[maybe_unused]] static const bool registered = (InitResources(), true);
}

}  // namespace pondrel
