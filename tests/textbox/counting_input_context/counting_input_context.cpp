// An input method that only counts: loaded as a platform input context
// (QT_IM_MODULE=pondrelcount), it keeps the queries of every call to
// QInputMethod::update in the application's "inputMethodUpdates" property,
// where a test reads them and empties the list between its steps.

#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatforminputcontextplugin_p.h>

#include <QGuiApplication>
#include <QVariantList>

namespace {

class CountingInputContext : public QPlatformInputContext {
 public:
  bool isValid() const override { return true; }
  void update(Qt::InputMethodQueries queries) override {
    QVariantList updates = qApp->property("inputMethodUpdates").toList();
    updates.append(int(queries));
    qApp->setProperty("inputMethodUpdates", updates);
  }
};

}  // namespace

class CountingInputContextPlugin : public QPlatformInputContextPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE
                    "counting_input_context.json")

 public:
  QPlatformInputContext* create(const QString& key, const QStringList&) override {
    return key == QLatin1String("pondrelcount") ? new CountingInputContext : nullptr;
  }
};

#include "counting_input_context.moc"
