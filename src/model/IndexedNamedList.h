#pragma once
// The named list of a data set's variables or fields: the behaviour of every named list (the
// head is the current item, adds go to the front and are refused only when both keys are
// taken, finds move the match to the front, walking goes from the head), plus an index of the
// items in the order the list had after its last add or remove, which finds leave alone.
//
// Loaders add and look up tens of thousands of series in one list, so every operation on a
// name or id that one item holds costs constant time (amortised): the items are found through
// hash maps of their keys instead of by a walk (a key that several items share is still
// walked for, as the first match from the head wins). The index is not rebuilt either: every
// add and every move to the front stamps the item with a rising number, so the list's order is
// that of the stamps, highest first; the index keeps for each item the stamp it had at the
// last add or remove and is sorted out when someone asks for it.
//
// The names and ids of the items are keys of the list: they change only through Rekey, which
// keeps the hash maps in step (the 3D plane upkeep renumbers plane variables that way).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename Item>
class CIndexedNamedList {
  struct CNode;
  using Storage = std::list<CNode>;

 public:
  // Walks from the head; an entry reads like the item's owning pointer.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<Item>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const_iterator() = default;
    explicit const_iterator(typename Storage::const_iterator at) : m_at(at) {}
    reference operator*() const { return m_at->item; }
    pointer operator->() const { return &m_at->item; }
    const_iterator& operator++() {
      ++m_at;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++m_at;
      return before;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    typename Storage::const_iterator m_at;
  };

  CIndexedNamedList() = default;
  CIndexedNamedList(const CIndexedNamedList&) = delete;
  CIndexedNamedList& operator=(const CIndexedNamedList&) = delete;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  Item* GetHead() const { return m_items.empty() ? nullptr : m_items.front().item.get(); }

  int IsNameUnused(const std::string& name) const { return m_names.count(name) ? 0 : 1; }
  int IsIdUnused(int id) const { return m_ids.count(id) ? 0 : 1; }

  // Refused (null, the item dropped) when the list is not empty and both the item's name and
  // its id are taken. An added item becomes the head.
  Item* Add(std::unique_ptr<Item> item) {
    if (!item) return nullptr;
    if (!m_items.empty() && !IsNameUnused(item->GetName()) && !IsIdUnused(item->GetId()))
      return nullptr;
    TakeSnapshot();
    const std::uint64_t stamp = ++m_clock;
    m_items.push_front(CNode{std::move(item), stamp, stamp, false});
    const auto added = m_items.begin();
    Count(m_names[added->item->GetName()], added);
    Count(m_ids[added->item->GetId()], added);
    return added->item.get();
  }

  int FindByName(const std::string& name) { return MoveToFront(FindName(name)); }
  int FindById(int id) { return MoveToFront(FindId(id)); }
  Item* GetByName(const std::string& name) { return FindByName(name) ? GetHead() : nullptr; }
  Item* GetById(int id) { return FindById(id) ? GetHead() : nullptr; }

  // The first item from the head with that key, the order left alone.
  Item* PeekByName(const std::string& name) const {
    const auto at = FindName(name);
    return at == m_items.end() ? nullptr : at->item.get();
  }
  Item* PeekById(int id) const {
    const auto at = FindId(id);
    return at == m_items.end() ? nullptr : at->item.get();
  }

  int RemoveByName(const std::string& name) { return FindByName(name) ? RemoveHead() : 0; }
  int RemoveById(int id) { return FindById(id) ? RemoveHead() : 0; }

  // Gives this very item (compared by address) a new name and id; 0 when it is not in the
  // list. The order of the list and of its index stays.
  int Rekey(const Item* target, const std::string& name, int id) {
    if (!target) return 0;
    const Position at = PositionOf(*target);
    if (at == m_items.end()) return 0;
    Forget(m_names, at->item->GetName(), at);
    Forget(m_ids, at->item->GetId(), at);
    at->item->SetName(name);
    at->item->SetId(id);
    Count(m_names[name], at);
    Count(m_ids[id], at);
    return 1;
  }

  void Clear() {
    m_items.clear();
    m_names.clear();
    m_ids.clear();
    m_moved.clear();
  }

  // The items in the order the list had after the last add or remove, head first.
  std::vector<Item*> Index() const {
    std::vector<const CNode*> nodes;
    nodes.reserve(m_items.size());
    for (const CNode& node : m_items) nodes.push_back(&node);
    std::sort(nodes.begin(), nodes.end(),
              [](const CNode* a, const CNode* b) { return a->atSnapshot > b->atSnapshot; });
    std::vector<Item*> index;
    index.reserve(nodes.size());
    for (const CNode* node : nodes) index.push_back(node->item.get());
    return index;
  }

  const_iterator begin() const { return const_iterator(m_items.begin()); }
  const_iterator end() const { return const_iterator(m_items.end()); }

 private:
  using Position = typename Storage::iterator;

  struct CNode {
    std::unique_ptr<Item> item;
    std::uint64_t now;         // the list's order: highest first
    std::uint64_t atSnapshot;  // the same at the last add or remove: the index's order
    bool moved;                // waiting in m_moved
  };
  // How many items hold a key, and where the item is when it is the only one and known (else
  // it is walked for).
  struct CKey {
    int count = 0;
    bool known = false;
    Position position;
  };

  static void Count(CKey& key, Position added) {
    key.known = ++key.count == 1;
    key.position = added;
  }

  int MoveToFront(Position at) {
    if (at == m_items.end()) return 0;
    if (at != m_items.begin()) m_items.splice(m_items.begin(), m_items, at);
    if (at->now == m_clock) return 1;  // the newest already: the order did not change
    at->now = ++m_clock;
    if (!at->moved) {
      at->moved = true;
      m_moved.push_back(at);
    }
    return 1;
  }

  // The index takes the order the list has now.
  void TakeSnapshot() {
    for (Position at : m_moved) {
      at->atSnapshot = at->now;
      at->moved = false;
    }
    m_moved.clear();
  }

  // Removes the head, which the find before has just made of the item to go. Taking it to the
  // front and out leaves the others in the order they had.
  int RemoveHead() {
    TakeSnapshot();
    const Position head = m_items.begin();
    Forget(m_names, head->item->GetName(), head);
    Forget(m_ids, head->item->GetId(), head);
    m_items.pop_front();
    return 1;
  }

  template <typename Key>
  static void Forget(std::unordered_map<Key, CKey>& keys, const Key& key, Position removed) {
    auto it = keys.find(key);
    if (it == keys.end()) return;
    if (--it->second.count == 0) {
      keys.erase(it);
    } else if (it->second.count == 1 || it->second.position == removed) {
      it->second.known = false;  // the one left is walked for when next asked for
    }
  }

  // Where this very item is: found through its name, which only it holds as a rule (a plane
  // renumbering rekeys hundreds of items in a list of thousands), else by a walk.
  Position PositionOf(const Item& target) const {
    const Position named = FindName(target.GetName());
    if (named != m_items.end() && named->item.get() == &target) return named;
    Position at = m_items.begin();
    while (at != m_items.end() && at->item.get() != &target) ++at;
    return at;
  }

  Position FindName(const std::string& name) const {
    return Find(m_names, name, [&](const Item& item) { return item.GetName() == name; });
  }
  Position FindId(int id) const {
    return Find(m_ids, id, [&](const Item& item) { return item.GetId() == id; });
  }

  template <typename Key, typename Match>
  Position Find(std::unordered_map<Key, CKey>& keys, const Key& key, Match match) const {
    auto it = keys.find(key);
    if (it == keys.end()) return m_items.end();
    if (it->second.known) return it->second.position;
    Position found = m_items.begin();
    while (found != m_items.end() && !match(*found->item)) ++found;
    if (it->second.count == 1 && found != m_items.end()) {
      it->second.known = true;
      it->second.position = found;
    }
    return found;
  }

  mutable Storage m_items;  // mutable only so that a lookup can hand out a position
  mutable std::unordered_map<std::string, CKey> m_names;
  mutable std::unordered_map<int, CKey> m_ids;
  std::vector<Position> m_moved;
  std::uint64_t m_clock = 0;
};
