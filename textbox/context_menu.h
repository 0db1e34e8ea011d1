#pragma once

class QMenu;
class QWidget;

namespace pondrel {

class LineControl;

// A line edit's context menu for `line`, its entries enabled as a line edit
// enables them, owned by `parent`.
QMenu* MakeContextMenu(QWidget* parent, LineControl& line);

}  // namespace pondrel
