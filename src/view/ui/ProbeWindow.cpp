/*
 * Holds at most one probe dialog through a guarded pointer that turns null if the dialog is
 * deleted elsewhere. Every operation on the dialog tests that pointer first, so calls made while
 * none is open do nothing, and a read gives nullopt.
 */
#include "view/ui/ProbeWindow.h"

#include "dialogs/ui/DLGDataProbe.h"
#include "view/ProbeCommands.h"
#include "view/RunHost.h"

CProbeWindow::CProbeWindow(QWidget* view, IRunHost& run) : m_view(view), m_run(run) {}

CDLGDataProbe* CProbeWindow::Probe() const { return m_probe.data(); }

// Not inside one of its signals here: the probe can go at once.
CProbeWindow::~CProbeWindow() { delete m_probe.data(); }

void CProbeWindow::OpenProbe(CCaseData* caseData, CNodeList* polyline, int i, int j, int g) {
  if (m_probe) return;
  m_probe = new CDLGDataProbe(caseData, polyline, i, j, g, m_view);
  // The probe is also the context object, so these connections end with it. The command pointer is
  // read at each signal, so commands set after opening are still reached.
  QObject::connect(m_probe, &CDLGDataProbe::nodeChanged, m_probe, [this](int) {
    if (m_commands) m_commands->OnProbeNodeChanged();
  });
  QObject::connect(m_probe, &CDLGDataProbe::polylineToolRequested, m_probe, [this](int) {
    if (m_commands) m_commands->OnProbePolylineTool();
  });
  QObject::connect(m_probe, &CDLGDataProbe::closeRequested, m_probe, [this](int) {
    if (m_commands)
      m_commands->OnProbeDialogClosed();
    else
      DestroyProbe();
  });
  m_probe->show();
}

void CProbeWindow::FocusProbe() {
  if (!m_probe) return;
  m_probe->raise();
  m_probe->activateWindow();
}

// The probe may be the one asking to close: it goes once its own handler has returned, and
// hears nothing more before then.
void CProbeWindow::DestroyProbe() {
  if (!m_probe) return;
  CDLGDataProbe* probe = m_probe;
  // Cleared ahead of the deferred deletion: HasProbe() is false at once, and OpenProbe() can make
  // a new dialog while the old one waits.
  m_probe.clear();
  QObject::disconnect(probe, nullptr, nullptr, nullptr);
  probe->hide();
  probe->deleteLater();
}

std::optional<ProbeNode> CProbeWindow::ReadProbeNode() {
  if (!m_probe) return std::nullopt;
  m_probe->UpdateData(true);
  const CDataProbeValues& values = m_probe->Values();
  // The node takes g first, whereas ShowNode() and the dialog's constructor take i, j, g.
  return ProbeNode{values.g, values.i, values.j};
}

void CProbeWindow::ShowProbeNode(const ProbeNode& node) {
  if (m_probe) m_probe->ShowNode(node.i, node.j, node.g);
}

void CProbeWindow::AddProbePolylinePoint(const std::string& name, int number, int id, double x,
                                         double y, double z) {
  if (m_probe) m_probe->AddPolylinePoint(name, number, id, x, y, z);
}

void CProbeWindow::CloseWizard() { m_run.DestroyWizard(); }

void CProbeWindow::CloseHistoryPlayer() { m_run.CloseHistoryPlayer(); }
