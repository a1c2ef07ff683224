#include "view/DispatchTable.h"

#include <utility>

void CDispatchTable::Register(int number, Handler handler) {
  if (handler)
    m_handlers[number] = std::move(handler);
  else
    m_handlers.erase(number);
}

bool CDispatchTable::Has(int number) const { return m_handlers.contains(number); }

bool CDispatchTable::Dispatch(int number) const {
  const auto found = m_handlers.find(number);
  if (found == m_handlers.end()) return false;
  // A handler may register again while it runs; it runs from a copy.
  const Handler handler = found->second;
  handler();
  return true;
}
