#pragma once
// What a page's logic says of its line edits, for a page whose edits an enum E names: the table
// of the edits' controls, what a handler changed, and what reading the edits back refused. The
// widget side binds such a table to its line edits with CLineEditTable (dialogs/ui).

#include <array>
#include <cstddef>
#include <vector>

#include "dialogs/DataExchange.h"

template <typename E>
struct EditInfo {
  E edit;
  int id;             // the control's id, which is also its object name
  const char* label;  // what the edit is named by
  // Whether typing in the edit marks the page modified, which makes Apply available.
  bool marksModified = true;
};

// What a handler did beyond the controls' state: whether the page is now modified, and the edits
// whose values it changed and which must show them again. Only those are shown again, so that
// what the user typed into the others is kept.
template <typename E>
struct EditChange {
  bool modified = false;
  std::vector<E> shown;
};

// An edit whose text was refused, with the data exchange's message.
template <typename E>
struct EditRefusal {
  E edit;
  ExchangeFailure failure;
};

// Where the table lists `edit`; N for an edit it does not list.
template <typename E, std::size_t N>
constexpr std::size_t PlaceOf(const std::array<EditInfo<E>, N>& table, E edit) {
  for (std::size_t place = 0; place < N; ++place)
    if (table[place].edit == edit) return place;
  return N;
}
