#pragma once
// Whether a boundary node string just drawn or picked is an inlet or an outlet. The dialog opens
// with the kind last chosen in the program checked, and a click makes its kind the last chosen
// at once, even when the dialog is then cancelled. The opener reads the kind after OK and opens
// the inlet sheet for 1, the outlet sheet for 2 and nothing for 0.

#include <QDialog>

class QRadioButton;
class QShowEvent;

class CDLGSelectBoundary : public QDialog {
  Q_OBJECT

 public:
  // parent: the view that asks.
  explicit CDLGSelectBoundary(QWidget* parent = nullptr);
  ~CDLGSelectBoundary() override;

  // 1 inlet, 2 outlet, 0 none chosen.
  int SelectedKind() const { return m_nSelectedKind; }

  // The last chosen kind is checked (neither button for 0).
  bool OnInitDialog();
  void OnInletBoundary();
  void OnOutletBoundary();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(int kind);

  QRadioButton* m_inlet = nullptr;
  QRadioButton* m_outlet = nullptr;
  int m_nSelectedKind = 0;
};
