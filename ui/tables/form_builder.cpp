#include "tables/form_builder.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <functional>

#include "conversion.h"
#include "text_box.h"
#include "widgets/click_label.h"
#include "widgets/fit_text.h"
#include "widgets/fonts.h"
#include "widgets/wrap_button.h"

namespace pondrel {
namespace {

// Bottom to top. A label normally lies over a picture, as "Clear" does on the
// length window's logo.
int Layer(const ControlRow& row) {
  switch (row.kind) {
    case ControlKind::Picture:
      return row.look.aboveLabels ? 2 : 0;
    case ControlKind::Label:
      return 1;
    case ControlKind::Button:
    case ControlKind::TextBox:
      break;
  }
  return 3;
}

// What a conversion button does, with its factor as the catalogue holds it,
// written as the box writes numbers in every language ("1.609").
QString ConversionDescription(const Conversion& entry) {
  const QString factor = QString::fromStdString(FactorText(entry.factor));
  if (entry.op == Operation::Multiply)
    //: A conversion button's tooltip; %1 is its factor, as "1.609".
    return QCoreApplication::translate("pondrel::FormBuilder", "Multiplies by %1").arg(factor);
  //: A conversion button's tooltip; %1 is its factor, as "2.2046".
  return QCoreApplication::translate("pondrel::FormBuilder", "Divides by %1").arg(factor);
}

// The catalogue entry of a conversion control, found once, when the control is
// built; nullptr for any other control.
const Conversion* EntryOf(FormId window, const ControlRow& row) {
  return row.click.kind == ClickKind::Convert ? FindConversion(window, row.name) : nullptr;
}

// What a click on the control does: a conversion hands over its entry, any
// other action itself. A conversion row without its entry, which its table
// rules out while it compiles, gets neither a description nor a click.
std::function<void()> Handler(ClickTarget& clicks, const ControlRow& row, const Conversion* entry) {
  if (row.click.kind == ClickKind::None) return {};
  if (row.click.kind != ClickKind::Convert)
    return [&clicks, click = row.click] { clicks.Perform(click); };
  if (!entry) return {};
  return [&clicks, &conversion = *entry] { clicks.Convert(conversion); };
}

// Shown on hover and told to assistive tools, which otherwise hear only the caption.
void Describe(QWidget* button, const Conversion* entry) {
  if (!entry) return;
  button->setToolTip(ConversionDescription(*entry));
  button->setAccessibleDescription(button->toolTip());
}

QLabel* MakeClickableOrPlainLabel(const ControlRow& row, QWidget* parent) {
  if (row.click.kind == ClickKind::None) return new QLabel(parent);
  return new ClickLabel(parent);
}

// Black or white, whichever reads on the background.
QColor TextColourOn(const QColor& background) {
  return background.lightnessF() >= 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

// A fixed background fixes its text colour too, even where the row keeps the
// toolkit's: a dark theme's light text would vanish on it.
void SetColours(QWidget* control, const Look& look, QPalette::ColorRole textRole,
                QPalette::ColorRole backRole) {
  QPalette palette = control->palette();
  if (look.background) palette.setColor(backRole, ToQColor(*look.background));
  if (look.text)
    palette.setColor(textRole, ToQColor(*look.text));
  else if (look.background)
    palette.setColor(textRole, TextColourOn(ToQColor(*look.background)));
  control->setPalette(palette);
}

// A button's caption, laid out in its contents; a label's text, in the label.
StackedText TextOf(QWidget* control) {
  if (const auto* button = qobject_cast<const WrapButton*>(control))
    return {control, button->CaptionPlace(), button->text()};
  const auto* label = qobject_cast<const QLabel*>(control);
  if (!label) return {control};
  const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
  const QRect contents = label->contentsRect();
  return {control, {contents, int(label->alignment()) | wrap, contents}, label->text()};
}

// Chains the controls that take the focus by their Tab column; returns the first.
QWidget* SetTabOrder(QList<std::pair<int, QWidget*>> stops) {
  if (stops.isEmpty()) return nullptr;
  std::ranges::stable_sort(stops, {}, &std::pair<int, QWidget*>::first);
  for (qsizetype i = 1; i < stops.size(); ++i)
    QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
  return stops.front().second;
}

}  // namespace

FormBuilder::FormBuilder(QMainWindow& window, ClickTarget& clicks, const WindowLayout& layout,
                         const BuildParts& parts)
    : window_(window), clicks_(clicks), layout_(layout), parts_(parts) {}

FormBuilder::Result FormBuilder::Build() {
  BuildFrame();
  BuildMenus();
  Result result;
  QList<std::pair<int, QWidget*>> stops;
  QList<std::pair<int, QWidget*>> layers;
  for (const ControlRow& row : layout_.controls) {
    QWidget* control = BuildControl(row);
    if (control->focusPolicy() & Qt::TabFocus) stops.append({row.tab, control});
    layers.append({Layer(row), control});
    if (row.kind == ControlKind::TextBox) result.textBox = qobject_cast<TextBox*>(control);
  }
  std::ranges::stable_sort(layers, {}, &std::pair<int, QWidget*>::first);
  QList<StackedText> stacked;
  for (const auto& [layer, control] : layers) {
    control->raise();
    stacked.append(TextOf(control));
  }
  result.firstFocus = SetTabOrder(stops);

  // The rectangle is the inner area, so the menu bar is added to its height.
  const QRect inner = ToPixels(layout_.left, layout_.top, layout_.width, layout_.height);
  FitTexts(stacked, QRect(QPoint(0, 0), inner.size()));
  window_.move(inner.topLeft());
  window_.resize(inner.width(), inner.height() + window_.menuBar()->sizeHint().height());
  return result;
}

void FormBuilder::BuildFrame() {
  window_.setObjectName(ToQString(layout_.name));
  window_.setWindowTitle(ToQString(layout_.caption));
  area_ = new QWidget(&window_);
  window_.setCentralWidget(area_);
}

void FormBuilder::BuildMenus() {
  for (const MenuLayout& menu : layout_.menus) BuildMenu(menu);
}

void FormBuilder::BuildMenu(const MenuLayout& entries) {
  QMenu* menu = window_.menuBar()->addMenu(ToQString(entries.caption));
  menu->setObjectName(ToQString(entries.name));
  menu->menuAction()->setObjectName(menu->objectName());
  for (const MenuItemRow& item : entries.items) {
    QAction* action = menu->addAction(ToQString(item.caption));
    action->setObjectName(ToQString(item.name));
    if (item.alwaysChecked) {
      // Not in an exclusive group, which would draw a radio mark; a click
      // that unchecks it is undone at once.
      action->setCheckable(true);
      action->setChecked(true);
      QObject::connect(action, &QAction::toggled, action, [action](bool on) {
        if (!on) action->setChecked(true);
      });
    }
    ClickTarget& clicks = clicks_;
    QObject::connect(action, &QAction::triggered, &window_,
                     [&clicks, click = item.click] { clicks.Perform(click); });
  }
}

QWidget* FormBuilder::BuildControl(const ControlRow& row) {
  const Conversion* entry = EntryOf(layout_.id, row);
  QWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::Button:
      control = MakeButton(row, entry);
      break;
    case ControlKind::TextBox:
      control = MakeTextBox(row);
      break;
    case ControlKind::Label:
      control = MakeLabel(row);
      break;
    case ControlKind::Picture:
      control = MakePicture(row);
      break;
  }
  control->setObjectName(ToQString(row.name));
  control->setGeometry(ToPixels(row.left, row.top, row.width, row.height));
  const FontFace& font = row.look.font.family.empty() ? layout_.controlFont : row.look.font;
  // The box keeps fallback faces for whatever text is pasted into it.
  if (!font.family.empty() && row.kind != ControlKind::Picture)
    control->setFont(row.kind == ControlKind::TextBox ? ToQFont(font) : CaptionFont(font));
  Bind(control, row, entry);
  return control;
}

QWidget* FormBuilder::MakeButton(const ControlRow& row, const Conversion* entry) {
  auto* button = new WrapButton(ToQString(row.caption), area_);
  // No default button: Enter in the text box presses nothing.
  button->setAutoDefault(false);
  button->setAccessibleName(button->text().remove(QLatin1Char('&')).simplified());
  Describe(button, entry);
  return button;
}

QWidget* FormBuilder::MakeTextBox(const ControlRow& row) {
  auto* box = new TextBox(area_);
  //: The accessible name of the box that holds the number to convert.
  box->setAccessibleName(QCoreApplication::translate("pondrel::FormBuilder", "Value"));
  SetColours(box, row.look, QPalette::Text, QPalette::Base);
  return box;
}

QWidget* FormBuilder::MakeLabel(const ControlRow& row) {
  QLabel* label = MakeClickableOrPlainLabel(row, area_);
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(row.caption));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(row.look.wordWrap);
  label->setAccessibleName(label->text().simplified());
  label->setAutoFillBackground(row.look.background.has_value());
  SetColours(label, row.look, QPalette::WindowText, QPalette::Window);
  return label;
}

QWidget* FormBuilder::MakePicture(const ControlRow& row) {
  QLabel* picture = MakeClickableOrPlainLabel(row, area_);
  // The icon picks logo@2x.png on a high-density screen; either way the logo
  // keeps its own size.
  const QIcon& logo = parts_.logo;
  const QSize size = logo.availableSizes().value(0);
  picture->setPixmap(logo.pixmap(size, window_.devicePixelRatioF()));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  //: The accessible name of the program's logo; Pondrel is the program's name.
  picture->setAccessibleName(QCoreApplication::translate("pondrel::FormBuilder", "Pondrel logo"));
  DescribePicture(picture, row);
  return picture;
}

// The logo that opens About says so; a picture that does nothing says nothing.
void FormBuilder::DescribePicture(QWidget* picture, const ControlRow& row) const {
  if (row.click.kind != ClickKind::Show) return;
  //: What a click on the logo does; %1 is the title of the window it opens, as "About".
  picture->setAccessibleDescription(QCoreApplication::translate("pondrel::FormBuilder", "Opens %1")
                                        .arg(parts_.captionOf(row.click.target)));
}

void FormBuilder::Bind(QWidget* control, const ControlRow& row, const Conversion* entry) {
  const std::function<void()> handler = Handler(clicks_, row, entry);
  if (!handler) return;
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    QObject::connect(button, &QAbstractButton::clicked, &window_, handler);
  else if (auto* label = qobject_cast<ClickLabel*>(control))
    QObject::connect(label, &ClickLabel::clicked, &window_, handler);
}

}  // namespace pondrel
