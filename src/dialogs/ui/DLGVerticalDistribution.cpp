/*
 * Places fixed controls, paints the level graph beside them and leaves the decisions to m_values.
 * The constructor wires the controls; the first show event hands the graph's position to the
 * values, and painting then draws from the coordinates they give back. A radio click, a successful
 * pick and Reset end in ShowState() and a repaint. Preview and OK first read the two stretching
 * edits through ExchangeShowingFailure().
 */
#include "dialogs/ui/DLGVerticalDistribution.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Platform.h"

namespace {

// Dialog units of the layout, in pixels.
QRect Units(int x, int y, int w, int h) {
  // Multiplying before the integer division keeps the fraction until the end: Units(0, 0, 244,
  // 207) gives 366 by 336 pixels, 207 * 13 / 8 being 2691 / 8 rounded down.
  return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8);
}

// An arrow, with a K and a plus or minus sign beside it for the picks.
QCursor DrawnCursor(int cursor) {
  QPixmap picture(32, 32);
  // A new pixmap starts with undefined pixels, so the part round the arrow must be made
  // transparent first.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QPolygon arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(9, 18),
                        QPoint(6, 11), QPoint(11, 11)});
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawPolygon(arrow);
  if (cursor != CVerticalDistributionValues::kArrowCursor) {
    painter.setPen(QPen(Qt::black, 2));
    // The strokes from x 14 to 20 form the K. The bar at y 20 is the minus sign, and the add
    // cursor crosses it at x 27 to make a plus.
    painter.drawLine(14, 14, 14, 26);
    painter.drawLine(15, 20, 20, 14);
    painter.drawLine(15, 20, 20, 26);
    painter.drawLine(23, 20, 31, 20);
    if (cursor == CVerticalDistributionValues::kAddCursor) painter.drawLine(27, 16, 27, 24);
  }
  // Painting ends before the pixmap is handed on. The hot spot 0, 0 is the tip of the arrow, the
  // first point of its polygon.
  painter.end();
  return QCursor(picture, 0, 0);
}

}  // namespace

CDLGVerticalDistribution::CDLGVerticalDistribution(std::vector<double> levels, QWidget* parent)
    : QDialog(parent), m_values(std::move(levels)) {
  setWindowTitle("Vertical Distribution");
  setFixedSize(Units(0, 0, 244, 207).size());
  // Stays hidden and only marks the rectangle of the graph; showEvent() reads its position and
  // size from here.
  m_placeholder = new QPushButton(this);
  m_placeholder->setObjectName("1428");
  m_placeholder->setGeometry(Units(6, 7, 71, 193));
  m_placeholder->hide();
  (new QLabel("<------Surface", this))->move(Units(85, 13, 0, 0).topLeft());
  (new QLabel("<------Bed", this))->move(Units(88, 183, 0, 0).topLeft());
  (new QGroupBox("Action", this))->setGeometry(Units(87, 26, 150, 44));
  auto radio = [this](const char* text, const char* id, QRect at) {
    auto* button = new QRadioButton(text, this);
    button->setObjectName(id);
    // With auto-exclusion Qt refuses to uncheck the checked button of a group through
    // setChecked(false), whereas ShowState() sets the three buttons one at a time from the values.
    button->setAutoExclusive(false);
    button->setGeometry(at);
    return button;
  };
  m_add = radio("Add Surface", "1429", Units(92, 40, 70, 10));
  m_delete = radio("Delete Surface", "1430", Units(167, 39, 68, 10));
  m_adjust = radio("Adjust Vertical Distribution", "1431", Units(92, 54, 140, 10));
  (new QGroupBox("Using EDS Stretching Function", this))->setGeometry(Units(87, 73, 150, 85));
  (new QLabel("Distribution (E)", this))->setGeometry(Units(94, 89, 64, 10));
  (new QLabel("Deviation (D)", this))->setGeometry(Units(94, 105, 64, 10));
  (new QLabel("Scale (S)", this))->setGeometry(Units(94, 122, 64, 10));
  m_distribution = new QComboBox(this);
  m_distribution->setObjectName("1422");
  m_distribution->addItems({"Uniform", "Contract", "Repulse"});
  m_distribution->setGeometry(Units(160, 87, 70, 12));
  m_deviation = new QLineEdit(QString::fromStdString(EditText(m_values.deviation)), this);
  m_deviation->setObjectName("1445");
  m_deviation->setGeometry(Units(160, 103, 70, 12));
  m_scale = new QLineEdit(QString::fromStdString(EditText(m_values.scale)), this);
  m_scale->setObjectName("1446");
  m_scale->setGeometry(Units(159, 120, 71, 12));
  m_preview = new QPushButton("Preview", this);
  m_preview->setObjectName("1425");
  m_preview->setGeometry(Units(160, 141, 50, 14));
  auto* reset = new QPushButton("Reset", this);
  reset->setObjectName("1426");
  reset->setGeometry(Units(87, 165, 45, 14));
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  ok->setGeometry(Units(136, 165, 45, 14));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("2");
  cancel->setGeometry(Units(187, 165, 45, 14));

  // clicked comes from the user and not from setChecked(), so ShowState() can set the radios
  // without running Choose() again.
  connect(m_add, &QRadioButton::clicked, this,
          [this] { Choose(&CVerticalDistributionValues::ChooseAddSurface); });
  connect(m_delete, &QRadioButton::clicked, this,
          [this] { Choose(&CVerticalDistributionValues::ChooseDeleteSurface); });
  connect(m_adjust, &QRadioButton::clicked, this,
          [this] { Choose(&CVerticalDistributionValues::ChooseAdjust); });
  // Connected after addItems(), which makes the first entry current and would otherwise already
  // call ChooseDistribution(0).
  connect(m_distribution, &QComboBox::currentIndexChanged, this,
          [this](int entry) { m_values.ChooseDistribution(entry); });
  connect(m_preview, &QPushButton::clicked, this, [this] { OnPreview(); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  connect(ok, &QPushButton::clicked, this, &CDLGVerticalDistribution::accept);
  connect(cancel, &QPushButton::clicked, this, &CDLGVerticalDistribution::reject);
  ShowState();
}

void CDLGVerticalDistribution::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The place on the screen is settled once the dialog is shown, so LayOut() runs at the first
  // show; hiding and showing the dialog again does not repeat it.
  if (m_laidOut) return;
  m_laidOut = true;
  // The graph's place from the screen rectangles of the dialog and of its placeholder.
  const QRect frame = frameGeometry();
  // The frame rectangle includes title bar and border, while the placeholder's corner is in client
  // coordinates and has to be mapped. Both are screen pixels when they reach LayOut().
  const QPoint place = mapToGlobal(m_placeholder->geometry().topLeft());
  m_values.LayOut(frame.left(), frame.top(), place.x(), place.y(), m_placeholder->width(),
                  m_placeholder->height());
  update();
}

// Runs the given member function on the values. Qt has already changed the check mark of the
// clicked button by now, so ShowState() sets the radios again to what the values say.
void CDLGVerticalDistribution::Choose(void (CVerticalDistributionValues::*choose)()) {
  (m_values.*choose)();
  ShowState();
  update();
}

void CDLGVerticalDistribution::ShowState() {
  m_add->setChecked(m_values.checked == CVerticalDistributionValues::kAddSurface);
  m_delete->setChecked(m_values.checked == CVerticalDistributionValues::kDeleteSurface);
  m_adjust->setChecked(m_values.checked == CVerticalDistributionValues::kAdjust);
  m_add->setEnabled(m_values.addEnabled);
  m_delete->setEnabled(m_values.deleteEnabled);
  for (QWidget* control :
       {static_cast<QWidget*>(m_distribution), static_cast<QWidget*>(m_deviation),
        static_cast<QWidget*>(m_scale), static_cast<QWidget*>(m_preview)})
    control->setEnabled(m_values.edsEnabled);
  setCursor(DrawnCursor(m_values.Cursor()));
}

// Returns true when both texts are taken. After a refusal the message has been shown, and the
// caller decides what follows: accept() stops there, OnPreview() carries on.
bool CDLGVerticalDistribution::ExchangeShowingFailure() {
  const std::optional<ExchangeFailure> refused =
      m_values.Exchange(m_deviation->text().toStdString(), m_scale->text().toStdString());
  if (!refused) return true;
  ShowMessage(refused->message, "QOVA_GUI", MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

void CDLGVerticalDistribution::OnPreview() {
  ExchangeShowingFailure();  // goes on with the values as they stand
  m_values.Preview();
  update();
}

void CDLGVerticalDistribution::OnReset() {
  m_values.Reset();
  ShowState();
  update();
}

void CDLGVerticalDistribution::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // Only the height of the click counts, in the dialog's own coordinates. When Pick() returns
  // false, the controls and the graph are left as they are.
  if (m_values.Pick(event->position().y())) {
    ShowState();
    update();
  }
}

void CDLGVerticalDistribution::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  if (m_values.Levels().empty()) return;
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(m_values.gx(), m_values.gy(), m_values.gw(), m_values.gh());
  // Qt's default square cap would carry a 2-pixel line one pixel past each end; flat caps stop at
  // the given coordinates.
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(m_values.CentreX(), m_values.TopY(), m_values.CentreX(), m_values.BottomY());
  // Draws one level across the graph. The height is cut to a whole pixel, so 57.8 is drawn at 57.
  auto line = [&](double y) {
    painter.drawLine(m_values.LineLeft(), static_cast<int>(y), m_values.LineRight(),
                     static_cast<int>(y));
  };
  for (double y : m_values.Lines()) line(y);
  // The picks are drawn last so that red covers the black line at the same height. An index
  // outside 0 to LineCount() - 1 is skipped rather than used on Lines().
  painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::FlatCap));
  for (int index : m_values.PickedLines())
    if (index >= 0 && index < m_values.LineCount()) line(m_values.Lines()[index]);
}

void CDLGVerticalDistribution::accept() {
  if (!ExchangeShowingFailure()) return;
  QDialog::accept();
}
