#pragma once
// The one list behind every container of the data model: items with a name and an id, owned
// by the list, the head being the current item. Adding puts the new item at the head; a
// successful find moves the item found to the head; walking goes from the head, so a list
// filled by adds comes out in the reverse order of the adds.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CNamedItem {
 public:
  CNamedItem() = default;
  CNamedItem(std::string name, int id) : m_name(std::move(name)), m_id(id) {}
  virtual ~CNamedItem() = default;

  const std::string& GetName() const { return m_name; }
  int GetId() const { return m_id; }
  void SetName(const std::string& name) { m_name = name; }
  void SetId(int id) { m_id = id; }

 private:
  std::string m_name;
  int m_id = 0;
};

template <typename Item>
class CNamedList {
  using Storage = std::list<std::unique_ptr<Item>>;

 public:
  using iterator = typename Storage::iterator;
  using const_iterator = typename Storage::const_iterator;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  Item* GetHead() const { return m_items.empty() ? nullptr : m_items.front().get(); }

  int IsNameUnused(const std::string& name) const {
    for (const auto& item : m_items)
      if (item->GetName() == name) return 0;
    return 1;
  }

  int IsIdUnused(int id) const {
    for (const auto& item : m_items)
      if (item->GetId() == id) return 0;
    return 1;
  }

  // Refused (null, the item dropped) only when both its name and its id are taken already.
  // An added item becomes the head.
  Item* Add(std::unique_ptr<Item> item) {
    if (!item) return nullptr;
    if (!m_items.empty() && !IsNameUnused(item->GetName()) && !IsIdUnused(item->GetId()))
      return nullptr;
    m_items.push_front(std::move(item));
    return m_items.front().get();
  }

  // Adds the items in turn as Add would: each is refused (and deleted) only when both its name
  // and its id are taken, by the list or by an item added before it. The keys are looked up in
  // hash sets, so a long run of adds costs time linear in the list and the items rather than
  // a walk of the list per item. Returns how many were added; the last one added is the head.
  int AddAll(std::vector<std::unique_ptr<Item>> items) {
    // The names stay where they are (in the items on the heap) for the whole call.
    std::unordered_set<std::string_view> names;
    std::unordered_set<int> ids;
    names.reserve(m_items.size() + items.size());
    ids.reserve(m_items.size() + items.size());
    for (const auto& item : m_items) {
      names.insert(item->GetName());
      ids.insert(item->GetId());
    }
    int added = 0;
    for (std::unique_ptr<Item>& item : items) {
      if (!item) continue;
      const bool nameTaken = names.count(item->GetName()) != 0;
      const bool idTaken = ids.count(item->GetId()) != 0;
      if (!m_items.empty() && nameTaken && idTaken) continue;
      names.insert(item->GetName());
      ids.insert(item->GetId());
      m_items.push_front(std::move(item));
      ++added;
    }
    return added;
  }

  // Builds Item(name, id, setup...) and adds it.
  template <typename... Setup>
  Item* Emplace(const std::string& name, int id, Setup&&... setup) {
    if (!m_items.empty() && !IsNameUnused(name) && !IsIdUnused(id)) return nullptr;
    return Add(std::make_unique<Item>(name, id, std::forward<Setup>(setup)...));
  }

  int FindByName(const std::string& name) {
    return MoveToFront([&](const Item& item) { return item.GetName() == name; });
  }
  int FindById(int id) {
    return MoveToFront([&](const Item& item) { return item.GetId() == id; });
  }

  // Looking without reordering: the first match from the head, or null. Drawing, dialogs,
  // checks and writers use these, so that looking at a list never changes its saved order.
  Item* PeekByName(const std::string& name) {
    return PeekFirst([&](const Item& item) { return item.GetName() == name; });
  }
  const Item* PeekByName(const std::string& name) const {
    return PeekFirst([&](const Item& item) { return item.GetName() == name; });
  }
  Item* PeekById(int id) {
    return PeekFirst([&](const Item& item) { return item.GetId() == id; });
  }
  const Item* PeekById(int id) const {
    return PeekFirst([&](const Item& item) { return item.GetId() == id; });
  }
  template <typename Match>
  Item* PeekFirst(Match match) const {
    for (const auto& item : m_items)
      if (match(static_cast<const Item&>(*item))) return item.get();
    return nullptr;
  }

  Item* GetByName(const std::string& name) { return FindByName(name) ? GetHead() : nullptr; }
  Item* GetById(int id) { return FindById(id) ? GetHead() : nullptr; }

  int RemoveByName(const std::string& name) { return FindByName(name) ? RemoveHead() : 0; }
  int RemoveById(int id) { return FindById(id) ? RemoveHead() : 0; }

  // Removes this very item (compared by address); 0 when it is not in the list.
  int Remove(const Item* target) {
    return MoveToFront([&](const Item& item) { return &item == target; }) ? RemoveHead() : 0;
  }

  // The first item from the head for which match(item) holds moves to the front: 1, or 0 when
  // none matches. For lists whose items are found by other keys than name and id.
  template <typename Match>
  int FindFirst(Match match) {
    return MoveToFront(match);
  }

  // Moves the given items (each in this list) to the front one after another, as finding each
  // in turn would, so the last one given ends at the head and the others keep their order
  // behind them. Linear in the list and the items; an item not in the list is passed over.
  void MoveEachToFront(const std::vector<const Item*>& items) {
    std::unordered_map<const Item*, iterator> places;
    places.reserve(m_items.size());
    for (auto it = m_items.begin(); it != m_items.end(); ++it) places.emplace(it->get(), it);
    for (const Item* item : items) {
      const auto place = places.find(item);
      if (place != places.end()) m_items.splice(m_items.begin(), m_items, place->second);
    }
  }

  // Deletes every item for which match(item) holds, keeping the order of the others; returns
  // how many went.
  template <typename Match>
  int RemoveAll(Match match) {
    int removed = 0;
    for (auto it = m_items.begin(); it != m_items.end();) {
      if (match(**it)) {
        it = m_items.erase(it);
        ++removed;
      } else {
        ++it;
      }
    }
    return removed;
  }

  // Puts an item in front of the head without looking at its keys.
  Item* PushFront(std::unique_ptr<Item> item) {
    m_items.push_front(std::move(item));
    return m_items.front().get();
  }

  // Takes the head out of the list without deleting it.
  std::unique_ptr<Item> ReleaseHead() {
    if (m_items.empty()) return nullptr;
    std::unique_ptr<Item> head = std::move(m_items.front());
    m_items.pop_front();
    return head;
  }

  void Clear() { m_items.clear(); }

  // Walks from the head.
  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }

 private:
  template <typename Match>
  int MoveToFront(Match match) {
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
      if (!match(static_cast<const Item&>(**it))) continue;
      if (it != m_items.begin()) m_items.splice(m_items.begin(), m_items, it);
      return 1;
    }
    return 0;
  }

  int RemoveHead() {
    m_items.pop_front();
    return 1;
  }

  Storage m_items;
};
