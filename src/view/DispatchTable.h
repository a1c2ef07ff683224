#pragma once
// A route from a number to the code that answers it: the view's timers by timer id. Families
// register what they answer; a number nobody answers is passed over.

#include <functional>
#include <unordered_map>

class CDispatchTable {
 public:
  using Handler = std::function<void()>;

  // A later registration for the same number takes the place of the earlier one.
  void Register(int number, Handler handler);
  bool Has(int number) const;
  // Runs the handler of the number; false when there is none.
  bool Dispatch(int number) const;

 private:
  std::unordered_map<int, Handler> m_handlers;
};
