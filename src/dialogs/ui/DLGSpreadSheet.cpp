/*
 * Runs the time-series editor, in which m_sheet holds the data and the number of ordinates, while
 * the grid view, the ordinates edit and the graph show it. The constructor does all the setting
 * up, so the dialog is ready before it is first shown. UpdateData moves the number of ordinates
 * between the edit and the sheet, and handlers call it after each step that may change that
 * number. The order matters: the edit must be read before a sheet is created, and rewritten after
 * the sheet has counted its own rows.
 */
#include "dialogs/ui/DLGSpreadSheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/ui/DialogUnits.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "dialogs/ui/GridKeyRule.h"
#include "dialogs/ui/PropertySheet.h"
#include "dialogs/ui/SpreadSheetModel.h"
#include "dialogs/ui/SpreadSheetView.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kOrdinatesLabel = "Number of Ordinates";
constexpr const char* kShowPlotText = "Plot >>";
constexpr const char* kClosePlotText = "Close Plot <<";

// The template's size, in dialog units.
constexpr int kTemplateWidth = 519;
constexpr int kTemplateHeight = 302;

}  // namespace

// A null row count gives 0 rows; a null column count gives 2, the time column and one data column.
CDLGSpreadSheet::CDLGSpreadSheet(const int* rows, const int* columns, const std::string& title,
                                 CField* field, CVariable* x, CVariable* y, QWidget* parent)
    : QDialog(parent), m_sheet(rows ? *rows : 0, columns ? *columns : 2, title, field, x, y) {
  MakeControls();
  OnInitDialog();
}

// Left to Qt, the child view would be deleted by the QWidget destructor, which runs after m_model
// has gone with the other members.
CDLGSpreadSheet::~CDLGSpreadSheet() {
  // The view goes before the model it shows.
  delete m_grid;
}

QWidget* CDLGSpreadSheet::Frame() const { return m_frame; }

QPushButton* CDLGSpreadSheet::MakeButton(int id, const QString& text, const QRect& place) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::number(id));
  CPropertyPage::SetControlLabel(button, text);
  // Enter never presses a button of this dialog, not even the focused one.
  button->setAutoDefault(false);
  button->setGeometry(place);
  return button;
}

void CDLGSpreadSheet::MakeControls() {
  const CDialogUnits units(font());
  m_model = std::make_unique<CSpreadSheetModel>(m_sheet);
  m_grid = new CSpreadSheetView(this);
  m_grid->setObjectName(QString::number(kGridId));
  // The view gets a plain pointer; m_model keeps the ownership.
  m_grid->SetSheetModel(m_model.get());
  m_grid->setGeometry(units.Rect(7, 8, 186, 225));

  m_frame = new QGroupBox(this);
  m_frame->setObjectName(QString::number(kFrameId));
  m_frame->setGeometry(units.Rect(7, 236, 186, 62));
  auto* label = new QLabel(kOrdinatesLabel, this);
  label->setGeometry(units.Rect(14, 247, 72, 11));
  m_ordinatesEdit = new QLineEdit(this);
  m_ordinatesEdit->setObjectName(QString::number(kOrdinatesId));
  CPropertyPage::SetControlLabel(m_ordinatesEdit, kOrdinatesLabel);
  label->setBuddy(m_ordinatesEdit);
  m_ordinatesEdit->setGeometry(units.Rect(87, 244, 50, 12));

  QPushButton* create = MakeButton(kCreateId, "Create", units.Rect(139, 244, 50, 14));
  QPushButton* copy = MakeButton(kCopyId, "Copy", units.Rect(12, 262, 50, 14));
  QPushButton* paste = MakeButton(kPasteId, "Paste", units.Rect(62, 262, 50, 14));
  QPushButton* ok = MakeButton(kOkId, "OK", units.Rect(11, 279, 50, 14));
  QPushButton* cancel = MakeButton(kCancelId, "Cancel", units.Rect(62, 279, 50, 14));
  m_plotButton = MakeButton(kPlotId, kShowPlotText, units.Rect(139, 279, 50, 14));
  connect(create, &QPushButton::clicked, this, &CDLGSpreadSheet::OnCreateSheet);
  connect(copy, &QPushButton::clicked, m_grid, &CSpreadSheetView::Copy);
  connect(paste, &QPushButton::clicked, m_grid, &CSpreadSheetView::Paste);
  connect(ok, &QPushButton::clicked, this, &CDLGSpreadSheet::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_plotButton, &QPushButton::clicked, this, &CDLGSpreadSheet::OnPlot);

  auto* plotFrame = new QGroupBox(this);
  plotFrame->setGeometry(units.Rect(203, 3, 309, 277));
  m_graph = new CGraph2DZYX(this);
  m_graph->setObjectName(QString::number(kGraphId));
  m_graph->setGeometry(units.Rect(209, 12, 296, 260));

  m_fullSize = units.Size(kTemplateWidth, kTemplateHeight);
  // QRect::right() is one less than left plus width, hence the + 1. A frame at 10 with width 300
  // has right() 309, so the collapsed dialog is 309 + 1 + 12 = 322 wide.
  m_collapsedSize = QSize(m_frame->geometry().right() + 1 + kCollapsedMargin, m_fullSize.height());
  CGridKeyRule::InstallOnDialog(this);
}

void CDLGSpreadSheet::OnInitDialog() {
  setWindowTitle(QString::fromStdString(m_sheet.Title()));
  // m_plotHidden starts as false, so this first toggle collapses the dialog, labels the button
  // "Plot >>" and sets the flag to true.
  TogglePlot();
  m_model->FillGrid();
  m_grid->SizeToContents();
  UpdateData(false);
}

std::optional<ControlRefusal> CDLGSpreadSheet::DoDataExchange(bool save) {
  if (!save) {
    m_ordinatesEdit->setText(QString::number(m_sheet.GetOrdinates()));
    return std::nullopt;
  }
  // Only reading the edit can fail; the refusal carries the edit along with the message.
  if (auto failure = m_sheet.ReadOrdinates(m_ordinatesEdit->text().toStdString()))
    return ControlRefusal{m_ordinatesEdit, failure->message};
  return std::nullopt;
}

bool CDLGSpreadSheet::UpdateData(bool save) {
  if (auto refusal = DoDataExchange(save)) {
    ReportEditRefusal(*refusal);
    return false;
  }
  return true;
}

// Tests the flag as it was before the toggle: a hidden plot gets the full size and the "Close Plot
// <<" label. The flag is flipped last, and the fixed size keeps the user from resizing the dialog.
void CDLGSpreadSheet::TogglePlot() {
  setFixedSize(m_plotHidden ? m_fullSize : m_collapsedSize);
  const QString label = m_plotHidden ? kClosePlotText : kShowPlotText;
  m_plotButton->setText(label);
  CPropertyPage::SetControlLabel(m_plotButton, label);
  m_plotHidden = !m_plotHidden;
}

void CDLGSpreadSheet::UpdatePlot() {
  m_sheet.UpdatePlot(m_graph->Model());
  // The typed number gives way to the rows the plot read, changed or not.
  UpdateData(false);
}

// The plot is read anew when it closes as well as when it opens, so either press can change the
// number of ordinates.
void CDLGSpreadSheet::OnPlot() {
  TogglePlot();
  UpdatePlot();
  m_graph->RefreshGraph();
}

void CDLGSpreadSheet::OnCreateSheet() {
  if (!AskYesNo(kCreateSheetQuestion, kSpreadSheetQuestionCaption)) return;
  // CreateSheet takes no count, so the typed number must be in the sheet before it runs. A refused
  // number leaves the sheet as it was.
  if (!UpdateData(true)) return;
  m_model->CreateSheet();
  m_grid->SizeToContents();
  UpdateData(false);
}

void CDLGSpreadSheet::OnOK() {
  // The sheet sets the number of ordinates and the edit is rewritten from it, so the check further
  // down reads that number and not what the user typed.
  m_sheet.FollowLastFilledRow();
  UpdateData(false);
  // Answering no skips the storing only; the dialog still goes on to the check and closes if it
  // passes.
  if (AskYesNo(kSaveSheetQuestion, kSpreadSheetQuestionCaption)) m_sheet.StoreSheet();
  // A series longer than the edit takes is stored, but the dialog stays open.
  if (!UpdateData(true)) return;
  accept();
}
