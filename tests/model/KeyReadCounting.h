#pragma once
// An item of the model's named lists that counts how often the list reads its keys, so that a
// test can tell the work of a list operation without a clock: a lookup that walks the list
// reads a key of every item it passes, one through a hash of the keys reads a few.

#include <string>
#include <utility>

class CKeyCountedItem {
 public:
  // reads: the counter of every key read, shared by the items of one list.
  CKeyCountedItem(std::string name, int id, long* reads)
      : m_name(std::move(name)), m_id(id), m_reads(reads) {}

  const std::string& GetName() const {
    ++*m_reads;
    return m_name;
  }
  int GetId() const {
    ++*m_reads;
    return m_id;
  }
  void SetName(const std::string& name) { m_name = name; }
  void SetId(int id) { m_id = id; }

 private:
  std::string m_name;
  int m_id;
  long* m_reads;
};

// The key reads of `operation`, run once for each of `count` items, per item.
template <typename Operation>
double KeyReadsPerItem(long& reads, int count, Operation operation) {
  const long before = reads;
  for (int n = 0; n < count; ++n) operation(n);
  return static_cast<double>(reads - before) / count;
}
