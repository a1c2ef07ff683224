#pragma once
// The Add Text dialog: the text of one label with its colour, font, size, angle, scale, place
// and box. Every change is written into the label at once and the view is asked to draw again,
// so the picture follows the dialog; OK and Cancel only close it.

#include <QDialog>
#include <functional>

#include "dialogs/AddTextValues.h"

class CTextLabel;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDLGAddText : public QDialog {
  Q_OBJECT

 public:
  // `redraw` is the view's handler of a changed label; the label is not owned.
  CDLGAddText(CTextLabel* label, std::function<void(CTextLabel*)> redraw,
              QWidget* parent = nullptr);

  const CAddTextValues& Values() const { return m_values; }

  QLineEdit* TextField() const { return m_text; }
  QLineEdit* AngleField() const { return m_angle; }
  QLineEdit* ScaleField() const { return m_scale; }
  QComboBox* TextColourList() const { return m_textColour; }
  QComboBox* FontNameList() const { return m_fontName; }
  QComboBox* FontHeightList() const { return m_fontHeight; }
  QComboBox* FontWeightList() const { return m_fontWeight; }
  QComboBox* FrameColourList() const { return m_frameColour; }
  QComboBox* FillColourList() const { return m_fillColour; }
  QRadioButton* Button(int id) const;

 public slots:
  // OK reads the fields once more and stays open while one is refused.
  void accept() override;

 protected:
  // Enter never closes the dialog and never breaks the text.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void OnInitDialog();
  void ShowEnabling();
  void WriteFields();
  // The three edits' handler: every field into the members, all of them into the label.
  void OnChangeFields();
  void Redraw();

  CAddTextValues m_values;
  std::function<void(CTextLabel*)> m_redraw;
  QLineEdit* m_text = nullptr;
  QLineEdit* m_angle = nullptr;
  QLineEdit* m_scale = nullptr;
  QComboBox* m_textColour = nullptr;
  QComboBox* m_fontName = nullptr;
  QComboBox* m_fontHeight = nullptr;
  QComboBox* m_fontWeight = nullptr;
  QComboBox* m_frameColour = nullptr;
  QComboBox* m_fillColour = nullptr;
  bool m_writing = false;
};
