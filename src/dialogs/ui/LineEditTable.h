#pragma once
// The line edits of a page's edit table (dialogs/EditTable.h): each made from its entry, named
// by its id (its object name) and its label (its accessible name), its typing marking the page
// modified where the entry says so; and the exchange of their texts with the page's values.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/EditTable.h"
#include "dialogs/ui/PropertySheet.h"

template <typename E, std::size_t N>
class CLineEditTable {
 public:
  using Table = std::array<EditInfo<E>, N>;
  using Texts = std::array<std::string, N>;

  CLineEditTable(CPropertyPage& page, const Table& table) : m_page(page), m_table(table) {}

  // The edit of the entry, a child of `parent` (the page when none).
  QLineEdit* Make(E edit, QWidget* parent = nullptr) {
    const EditInfo<E>& info = Info(edit);
    auto* control = new QLineEdit(parent ? parent : &m_page);
    control->setObjectName(QString::number(info.id));
    CPropertyPage::SetControlLabel(control, QString::fromUtf8(info.label));
    if (info.marksModified)
      QObject::connect(control, &QLineEdit::textEdited, &m_page,
                       [page = &m_page] { page->SetModified(true); });
    m_edits[PlaceOf(m_table, edit)] = control;
    return control;
  }
  // The label of a made edit, beside it as its buddy.
  QLabel* MakeLabel(E edit) const {
    return m_page.MakeLabel(QString::fromUtf8(Info(edit).label), Edit(edit));
  }

  const EditInfo<E>& Info(E edit) const { return m_table[PlaceOf(m_table, edit)]; }
  QLineEdit* Edit(E edit) const { return m_edits[PlaceOf(m_table, edit)]; }
  // In the table's order.
  const std::array<QLineEdit*, N>& Edits() const { return m_edits; }
  Texts Read() const {
    Texts texts;
    for (std::size_t place = 0; place < N; ++place)
      texts[place] = m_edits[place]->text().toStdString();
    return texts;
  }

  // What `values.Text(edit)` gives, in the edits named.
  template <typename Values>
  void Show(const Values& values, const std::vector<E>& edits) const {
    for (const E edit : edits) Edit(edit)->setText(QString::fromStdString(values.Text(edit)));
  }
  template <typename Values>
  void ShowAll(const Values& values) const {
    for (const EditInfo<E>& info : m_table)
      Edit(info.edit)->setText(QString::fromStdString(values.Text(info.edit)));
  }

  // The page's exchange over values whose ReadEdits takes every text (in the table's order) or
  // none, naming the refused edit: shows the values, or reads them back.
  template <typename Values>
  std::optional<ControlRefusal> Exchange(Values& values, bool save) const {
    if (!save) {
      ShowAll(values);
      return std::nullopt;
    }
    if (std::optional<EditRefusal<E>> refusal = values.ReadEdits(Read()))
      return ControlRefusal{Edit(refusal->edit), refusal->failure.message};
    return std::nullopt;
  }

 private:
  CPropertyPage& m_page;
  Table m_table;
  std::array<QLineEdit*, N> m_edits{};
};
