#pragma once
// What the probe commands ask of the window: the one modeless Data Probe, which the window
// makes over the view, keeps and deletes, and the other modeless dialogs that give way to it.
// The view forwards to its probe window; tests give a recording host.

#include <optional>
#include <string>

class CCaseData;
class CNodeList;

// The node a probe shows, counted from 1.
struct ProbeNode {
  int g = 1;
  int i = 1;
  int j = 1;
};

class IProbeHost {
 public:
  virtual ~IProbeHost() = default;

  virtual bool HasProbe() const = 0;
  // Made modeless over the view on the case data and polyline list given (either may be
  // null), showing node (i, j), g, and shown.
  virtual void OpenProbe(CCaseData* caseData, CNodeList* polyline, int i, int j, int g) = 0;
  virtual void FocusProbe() = 0;
  // Closed and deleted at once, sending nothing; nothing without a probe.
  virtual void DestroyProbe() = 0;
  // The node as the probe's fields hold it, read back as its own buttons read them; nothing
  // without a probe.
  virtual std::optional<ProbeNode> ReadProbeNode() = 0;
  // The node written into the probe and its fields, and its values listed.
  virtual void ShowProbeNode(const ProbeNode& node) = 0;
  // A clicked point handed to the probe's polyline list.
  virtual void AddProbePolylinePoint(const std::string& name, int number, int id, double x,
                                     double y, double z) = 0;

  // The modeless dialogs the probe takes the place of.
  virtual void CloseWizard() = 0;
  virtual void CloseHistoryPlayer() = 0;
};
