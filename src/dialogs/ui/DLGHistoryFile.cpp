/*
 * Binds the playback controls to m_playback, which holds the field values and calls back through
 * four functions set in the constructor: read the edits, write them, repaint, and ask the view to
 * redraw. Typed text reaches the playback through UpdateData(true), and WriteFields shows the
 * fields again. The slider, the range buttons and the TIFF box call the playback directly. Leaving
 * the dialog only hides it, so its fields last until it is shown again.
 */
#include "dialogs/ui/DLGHistoryFile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/DataExchange.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kExchangeCaption = "QOVA_GUI";

QLineEdit* Edit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

// A refused field keeps its value; the delay goes on to Play with what it holds.
void ReadInt(QLineEdit* edit, int& value) {
  // The parse works on a copy, so value is untouched whatever ReadInteger writes before it fails.
  int read = value;
  if (!ReadInteger(edit->text().toStdString(), read)) value = read;
}

void ReadDouble(QLineEdit* edit, double& value) {
  double read = value;
  if (!ReadNumber(edit->text().toStdString(), read)) value = read;
}

}  // namespace

CDLGHistoryFile::CDLGHistoryFile(int historyType, int rangeMode, int frameCount, CProject* project,
                                 double customMin, double customMax, QWidget* parent)
    : QDialog(parent),
      m_playback(historyType, rangeMode, frameCount, project, customMin, customMax) {
  setModal(false);
  // The widgets must exist before the callbacks are set and before WriteFields runs, since these
  // use them without a check.
  Build();
  m_playback.readFields = [this] { UpdateData(true); };
  m_playback.writeFields = [this] { WriteFields(); };
  m_playback.repaintNow = [this] { repaint(); };
  m_playback.redraw = [this](int wParam) { emit redrawRequested(wParam); };
  ShowCaption();
  CheckRangeRadio();
  // Frames count from 1, as the slider's range does; WriteFields then shows this start.
  m_playback.EditFields().currentFrame = 1;
  WriteFields();
}

void CDLGHistoryFile::Build() {
  auto* layout = new QVBoxLayout(this);
  m_toolBar = new QToolBar(this);
  m_toolBar->setObjectName("PlaybackToolBar");
  m_toolBar->setIconSize(QSize(16, 16));
  layout->addWidget(m_toolBar);

  auto* frames = new QGridLayout;
  m_current = Edit("CurrentFrame", this);
  m_slider = new QSlider(Qt::Horizontal, this);
  m_slider->setObjectName("FrameSlider");
  m_count = Edit("FrameCount", this);
  // For display only: WriteFields fills it, and UpdateData does not read it back.
  m_count->setEnabled(false);
  frames->addWidget(m_current, 0, 0);
  frames->addWidget(m_slider, 0, 1);
  frames->addWidget(m_count, 0, 2);
  m_start = Edit("StartFrame", this);
  m_end = Edit("EndFrame", this);
  m_step = Edit("Skip", this);
  m_delay = Edit("Delay", this);
  const std::pair<const char*, QLineEdit*> labelled[] = {
      {"From Frame", m_start}, {"To Frame", m_end}, {"Skip", m_step}, {"Delay (sec)", m_delay}};
  int row = 1;
  for (const auto& [label, edit] : labelled) {
    frames->addWidget(new QLabel(label, this), row, 0);
    frames->addWidget(edit, row++, 1);
  }
  layout->addLayout(frames);

  m_tiff = new QCheckBox("Export TIFF images when creating animation", this);
  m_tiff->setObjectName("ExportTiff");
  m_tiff->setEnabled(false);
  layout->addWidget(m_tiff);

  auto* range = new QGroupBox("Min and Max Values", this);
  auto* rangeLayout = new QGridLayout(range);
  m_local = new QRadioButton("Local", range);
  m_global = new QRadioButton("Global", range);
  m_customized = new QRadioButton("Customized", range);
  m_min = Edit("Min", range);
  m_max = Edit("Max", range);
  rangeLayout->addWidget(m_local, 0, 0);
  rangeLayout->addWidget(m_global, 0, 1);
  rangeLayout->addWidget(m_customized, 0, 2);
  rangeLayout->addWidget(new QLabel("Min", range), 1, 0);
  rangeLayout->addWidget(m_min, 1, 1);
  rangeLayout->addWidget(new QLabel("Max", range), 2, 0);
  rangeLayout->addWidget(m_max, 2, 1);
  layout->addWidget(range);

  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Exit");
  layout->addWidget(exit);

  connect(exit, &QPushButton::clicked, this, &CDLGHistoryFile::reject);
  connect(m_slider, &QSlider::sliderReleased, this,
          [this] { m_playback.OnSlider(m_slider->value()); });
  // Covers the arrow keys, page steps and clicks in the groove. Qt emits this signal before the
  // new position has become the slider's value, so the call is queued and reads the value
  // afterwards. SliderMove is left out because a drag seeks once, on release, through the
  // connection above.
  connect(m_slider, &QSlider::actionTriggered, this, [this](int action) {
    if (action != QAbstractSlider::SliderMove)
      QMetaObject::invokeMethod(
          this, [this] { m_playback.OnSlider(m_slider->value()); }, Qt::QueuedConnection);
  });
  connect(m_local, &QRadioButton::clicked, this, [this] { m_playback.OnLocalRange(); });
  connect(m_global, &QRadioButton::clicked, this, [this] { m_playback.OnGlobalRange(); });
  connect(m_customized, &QRadioButton::clicked, this, [this] { m_playback.OnCustomizedRange(); });
  connect(m_tiff, &QCheckBox::clicked, this, [this] {
    m_playback.OnExportTiffImages();
    // The click has already toggled the box; the playback's flag has the last word on what it
    // shows.
    m_tiff->setChecked(m_playback.TiffFlag() != 0);
  });
}

void CDLGHistoryFile::SetHistoryType(int type) {
  m_playback.SetHistoryType(type);
  ShowCaption();
}

void CDLGHistoryFile::ShowCaption() {
  const std::string caption = m_playback.Caption();
  // An empty caption leaves the present title in place.
  if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
}

// Mode 0 is Local, 1 Global and 2 Customized. It runs from the constructor, when no button is
// checked yet, so a mode outside 0 to 2 leaves all three unchecked.
void CDLGHistoryFile::CheckRangeRadio() {
  m_local->setChecked(m_playback.RangeMode() == 0);
  m_global->setChecked(m_playback.RangeMode() == 1);
  m_customized->setChecked(m_playback.RangeMode() == 2);
  m_tiff->setChecked(m_playback.TiffFlag() != 0);
}

// With save false it only shows the fields and cannot fail. With save true all seven fields are
// read before the delay is checked, so a false result does not undo them: a typed delay of 12 is
// in f.delay when the message appears.
bool CDLGHistoryFile::UpdateData(bool save) {
  if (!save) {
    WriteFields();
    return true;
  }
  CHistoryPlayback::Fields& f = m_playback.EditFields();
  ReadInt(m_current, f.currentFrame);
  ReadInt(m_start, f.startFrame);
  ReadInt(m_step, f.step);
  ReadInt(m_end, f.endFrame);
  ReadInt(m_delay, f.delay);
  ReadDouble(m_min, f.customMin);
  ReadDouble(m_max, f.customMax);
  if (const auto failure = CheckIntegerRange(f.delay, 0, 10)) {
    ShowMessage(failure->message, kExchangeCaption);
    m_delay->setFocus();
    return false;
  }
  return true;
}

void CDLGHistoryFile::WriteFields() {
  const CHistoryPlayback::Fields& f = m_playback.GetFields();
  // Keeps the slider silent while it is set from the fields, so that showing a frame is not taken
  // for a move by the user.
  const QSignalBlocker block(m_slider);
  // The range goes first, because setValue clamps to it. With 10 frames and currentFrame 12 the
  // slider stands at 10 while the edit shows 12. The lower bound of 1 on the maximum gives the
  // range 1 to 1 when there are no frames, instead of an inverted one.
  m_slider->setRange(1, std::max(1, f.frameCount));
  m_slider->setValue(f.currentFrame);
  const std::pair<QLineEdit*, int> ints[] = {
      {m_current, f.currentFrame}, {m_count, f.frameCount}, {m_start, f.startFrame},
      {m_end, f.endFrame},         {m_step, f.step},        {m_delay, f.delay}};
  for (const auto& [edit, value] : ints) edit->setText(QString::fromStdString(EditText(value)));
  m_min->setText(QString::fromStdString(EditText(f.customMin)));
  m_max->setText(QString::fromStdString(EditText(f.customMax)));
}

// Exit, Escape and the close box hide the player; the view keeps it.
void CDLGHistoryFile::reject() { hide(); }
