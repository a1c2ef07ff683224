#pragma once
// The probe commands' way to the window: the one modeless Data Probe, made over the view, kept
// while it is open and deleted once it asked to close or the data under it goes; its three
// signals reach the probe commands.

#include <QPointer>

#include "view/ProbeHost.h"

class CDLGDataProbe;
class CProbeCommands;
class IRunHost;
class QWidget;

class CProbeWindow : public IProbeHost {
 public:
  // The run window closes the wizard and the history player when the probe opens.
  CProbeWindow(QWidget* view, IRunHost& run);
  ~CProbeWindow() override;
  CProbeWindow(const CProbeWindow&) = delete;
  CProbeWindow& operator=(const CProbeWindow&) = delete;

  // Where the probe's messages go.
  void SetCommands(CProbeCommands* commands) { m_commands = commands; }
  // The open probe; null when none.
  CDLGDataProbe* Probe() const;

  bool HasProbe() const override { return !m_probe.isNull(); }
  void OpenProbe(CCaseData* caseData, CNodeList* polyline, int i, int j, int g) override;
  void FocusProbe() override;
  void DestroyProbe() override;
  std::optional<ProbeNode> ReadProbeNode() override;
  void ShowProbeNode(const ProbeNode& node) override;
  void AddProbePolylinePoint(const std::string& name, int number, int id, double x, double y,
                             double z) override;
  void CloseWizard() override;
  void CloseHistoryPlayer() override;

 private:
  QWidget* m_view;
  IRunHost& m_run;
  CProbeCommands* m_commands = nullptr;
  QPointer<CDLGDataProbe> m_probe;
};
