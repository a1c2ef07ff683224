/*
 * Edits one text label through m_values while the dialog is open. The constructor builds the
 * controls, fills them from the label and only then connects the lists and edits, so filling them
 * triggers no handler. A list pick or a typed character goes into m_values and ends in a call to
 * the redraw function. A radio button also refreshes which controls are enabled and rewrites the
 * edits, so they show what m_values holds after the change.
 */
#include "dialogs/ui/DLGAddText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Platform.h"

namespace {

// Control ids of the radio buttons, as the handlers know them.
enum RadioId {
  kLocal = 1004,
  kWorld = 1005,
  // The three box ids must stay consecutive and in this order, because the box style is the id
  // less kNoBox: 1013 gives 0, 1014 gives 1 and 1015 gives 2.
  kNoBox = 1013,
  kPlain = 1014,
  kFilled = 1015,
  kFont2D = 1016,
  kFont3D = 1017
};

QIcon Swatch(int colour) {
  QPixmap picture(16, 12);
  // The colour holds red in its lowest byte, then green, then blue, so 0x0000FF is pure red and
  // 0xFF0000 pure blue.
  picture.fill(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  // A one-pixel outline covers one pixel more than the size given, so 15 by 11 runs exactly along
  // the edge of the 16 by 12 picture.
  painter.drawRect(0, 0, 15, 11);
  return QIcon(picture);
}

QComboBox* MakeList(const char* id, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(id);
  list->setEditable(false);
  return list;
}

// Entries go in the order of Colours(), so that a position from ColourIndex selects the matching
// entry.
void FillColours(QComboBox* list) {
  for (const SAddTextColour& colour : CAddTextValues::Colours())
    list->addItem(Swatch(colour.value), colour.name);
}

QString FieldText(double value) { return QString::fromStdString(EditText(value)); }

}  // namespace

CDLGAddText::CDLGAddText(CTextLabel* label, std::function<void(CTextLabel*)> redraw,
                         QWidget* parent)
    : QDialog(parent), m_values(label), m_redraw(std::move(redraw)) {
  setWindowTitle("Add Text");
  // The controls must exist before OnInitDialog, which fills and connects them through the member
  // pointers.
  BuildControls();
  OnInitDialog();
}

// Finds the button by the object name BuildControls gave it, the id in decimal. The result is null
// when no radio button has that id.
QRadioButton* CDLGAddText::Button(int id) const {
  return findChild<QRadioButton*>(QString::number(id));
}

void CDLGAddText::BuildControls() {
  auto* grid = new QGridLayout;
  int row = 0;
  auto addRow = [&](const char* caption, QWidget* control) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    // The row moves on only here, after the caption has been placed, so both land in the same row.
    grid->addWidget(control, row++, 1);
  };
  m_text = new QLineEdit(this);
  m_text->setObjectName("1003");
  addRow("Input Text", m_text);
  m_textColour = MakeList("1006", this);
  addRow("Text Color", m_textColour);
  m_fontName = MakeList("1007", this);
  addRow("Font Name", m_fontName);
  m_fontHeight = MakeList("1008", this);
  addRow("Font Height", m_fontHeight);
  m_fontWeight = MakeList("1009", this);
  addRow("Font Weight", m_fontWeight);
  m_angle = new QLineEdit(this);
  m_angle->setObjectName("1011");
  addRow("Angle (deg)", m_angle);
  m_scale = new QLineEdit(this);
  m_scale->setObjectName("1010");
  addRow("Scale Factor", m_scale);

  // The buttons of one group share a parent, which makes Qt keep them exclusive among themselves
  // and independent of the other groups. Each connection holds its own copy of chosen, so the
  // handler outlives this local function.
  auto radioGroup = [this](const char* title,
                           std::initializer_list<std::pair<int, const char*>> buttons,
                           std::function<void(int)> chosen) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [id, caption] : buttons) {
      auto* button = new QRadioButton(caption, group);
      button->setObjectName(QString::number(id));
      layout->addWidget(button);
      connect(button, &QRadioButton::clicked, this, [chosen, id = id] { chosen(id); });
    }
    return group;
  };
  QGroupBox* fontType =
      radioGroup("Font Type", {{kFont2D, "2D Font"}, {kFont3D, "3D Font"}}, [this](int id) {
        // The ids become the stored flag: 1017 gives 1 and 1016 gives 0.
        m_values.SetFontType(id == kFont3D ? 1 : 0);
        ShowEnabling();
        WriteFields();
      });
  QGroupBox* coordinates = radioGroup(
      "Coordinates", {{kLocal, "Local Coordinates System"}, {kWorld, "World Coordinates System"}},
      [this](int id) {
        m_values.SetWorldCoordinates(id == kWorld ? 1 : 0);
        ShowEnabling();
        WriteFields();
      });
  QGroupBox* box = radioGroup(
      "Text Box", {{kNoBox, "No Box"}, {kPlain, "Plain"}, {kFilled, "Filled"}}, [this](int id) {
        m_values.SetBoxStyle(id - kNoBox);
        ShowEnabling();
        WriteFields();
        Redraw();
      });
  m_frameColour = MakeList("1018", box);
  m_fillColour = MakeList("1019", box);
  // The cast holds because radioGroup gives its box a QVBoxLayout. The two colour lists go below
  // the buttons in it.
  auto* boxLayout = static_cast<QVBoxLayout*>(box->layout());
  boxLayout->addWidget(new QLabel("Frame Color", box));
  boxLayout->addWidget(m_frameColour);
  boxLayout->addWidget(new QLabel("Fill Color", box));
  boxLayout->addWidget(m_fillColour);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &CDLGAddText::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* sides = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addWidget(fontType);
  left->addWidget(coordinates);
  sides->addLayout(left);
  sides->addWidget(box);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* all = new QVBoxLayout(this);
  all->addLayout(sides);
  all->addLayout(buttons);

  // Must stay last: findChildren reaches only the controls that exist now, and a control added
  // later would not have its Enter key filtered.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void CDLGAddText::OnInitDialog() {
  // Comes first, since the indices, ticks and texts below are all taken from m_values.
  m_values.TakeFromLabel();
  for (const std::string& name : CAddTextValues::FontNames())
    m_fontName->addItem(QString::fromStdString(name));
  for (int height : CAddTextValues::FontHeights()) m_fontHeight->addItem(QString::number(height));
  for (const SAddTextWeight& weight : CAddTextValues::FontWeights())
    m_fontWeight->addItem(weight.name);
  FillColours(m_textColour);
  FillColours(m_frameColour);
  FillColours(m_fillColour);
  m_fontName->setCurrentIndex(m_values.FontNameIndex());
  m_fontHeight->setCurrentIndex(m_values.FontHeightIndex());
  m_fontWeight->setCurrentIndex(m_values.FontWeightIndex());
  m_textColour->setCurrentIndex(CAddTextValues::ColourIndex(m_values.textColour));
  m_frameColour->setCurrentIndex(CAddTextValues::ColourIndex(m_values.frameColour));
  m_fillColour->setCurrentIndex(CAddTextValues::ColourIndex(m_values.fillColour));

  const auto check = [this](int id, bool on) {
    if (QRadioButton* button = Button(id)) button->setChecked(on);
  };
  // A value other than 0 or 1 leaves both buttons clear, so the dialog does not show a choice the
  // label does not hold. The same goes for the font type and for a box style outside 0 to 2.
  // Setting a tick from code emits no clicked signal, so the radio handlers stay silent.
  if (m_values.worldCoordinates == 0 || m_values.worldCoordinates == 1) {
    check(kLocal, m_values.worldCoordinates == 0);
    check(kWorld, m_values.worldCoordinates == 1);
  }
  if (m_values.fontType == 0 || m_values.fontType == 1) {
    check(kFont2D, m_values.fontType == 0);
    check(kFont3D, m_values.fontType == 1);
  }
  if (m_values.boxStyle >= 0 && m_values.boxStyle <= 2)
    for (int style = 0; style <= 2; ++style) check(kNoBox + style, m_values.boxStyle == style);
  ShowEnabling();
  WriteFields();

  // Connected once filled: opening writes nothing into the label.
  const auto onList = [this](QComboBox* list, void (CAddTextValues::*select)(int)) {
    // One handler serves all six lists: the member pointer names the setter that receives the
    // picked index.
    connect(list, &QComboBox::activated, this, [this, list, select] {
      (m_values.*select)(list->currentIndex());
      Redraw();
    });
  };
  onList(m_textColour, &CAddTextValues::SelectTextColour);
  onList(m_fontName, &CAddTextValues::SelectFontName);
  onList(m_fontHeight, &CAddTextValues::SelectFontHeight);
  onList(m_fontWeight, &CAddTextValues::SelectFontWeight);
  onList(m_frameColour, &CAddTextValues::SelectFrameColour);
  onList(m_fillColour, &CAddTextValues::SelectFillColour);
  for (QLineEdit* field : {m_text, m_angle, m_scale})
    connect(field, &QLineEdit::textEdited, this, [this] { OnChangeFields(); });
}

// An empty answer differs from false: it leaves the controls enabled or disabled as they were.
void CDLGAddText::ShowEnabling() {
  if (const std::optional<bool> on = m_values.AngleAndScaleEnabled()) {
    m_angle->setEnabled(*on);
    m_scale->setEnabled(*on);
  }
  if (const std::optional<bool> on = m_values.FrameColourEnabled()) m_frameColour->setEnabled(*on);
  if (const std::optional<bool> on = m_values.FillColourEnabled()) m_fillColour->setEnabled(*on);
}

void CDLGAddText::WriteFields() {
  // While the flag is set OnChangeFields returns at once, so half-written edits cannot be read
  // back into m_values.
  m_writing = true;
  m_text->setText(QString::fromStdString(m_values.text));
  m_angle->setText(FieldText(m_values.angle));
  m_scale->setText(FieldText(m_values.scale));
  m_writing = false;
}

void CDLGAddText::OnChangeFields() {
  if (m_writing) return;
  // A refusal is passed over while the user types, since a number may be only half entered. The
  // message comes from accept.
  m_values.ReadFields(m_text->text().toStdString(), m_angle->text().toStdString(),
                      m_scale->text().toStdString());
  m_values.ApplyAll();
  Redraw();
}

void CDLGAddText::Redraw() {
  // The redraw function may be empty, in which case the view is not told.
  if (m_redraw) m_redraw(m_values.Label());
}

void CDLGAddText::accept() {
  // Unlike the typing handler, this reading looks at the refusal, and one refused field is enough
  // to return before the base class closes the dialog.
  const std::optional<ExchangeFailure> refused = m_values.ReadFields(
      m_text->text().toStdString(), m_angle->text().toStdString(), m_scale->text().toStdString());
  if (refused) {
    ShowMessage(refused->message, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  QDialog::accept();
}

bool CDLGAddText::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true swallows the key before the control sees it. The main Enter key and the one
    // on the keypad have different codes, so both are tested.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}
