/*
 * Keeps a set of parallel arrays in step so that index i in each of them is one record. The
 * generic class holds no knowledge of the fields: it passes growing, copying, moving and binding
 * to static functions of a layout type, which the macros at the end generate from two field lists.
 * The length of the `rest` array stands for the length of the whole table, so an operation that
 * changes the slot count has to reach each array. Indexing builds a small bundle of references by
 * value; it points straight into the arrays, so growth that reallocates them leaves earlier views
 * dangling.
 */
#pragma once
// A table of records stored by field: the fields the physics step reads and
// writes each have an array of their own (columns), so that the step streams
// through only those; the other fields stay together in a record per slot.
// table[i] gives a view of slot i whose members are references named like
// the record's fields, so code reads and writes a slot as it would a record.
// A view converts to the record (a copy) and takes a record by assignment.
//
// A layout is declared with KELVANE_TABLE_LAYOUT(Name, COLUMNS, REST), where
// COLUMNS and REST list the fields as F(type, name); it defines NameColumns,
// BasicNameRef<bool Const>, NameLayout, NameTable = ColumnTable<NameLayout>
// and its views NameRef and ConstNameRef.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvane {

// A bool in a column: std::vector<bool> packs bits, which no reference names.
struct Flag {
  // Starts as false, so the slots that a resize adds to a flag column read as unset.
  bool value = false;
  // The columns are compared as whole vectors, which needs an equality on their elements.
  bool operator==(const Flag&) const = default;
};
// Padding here would widen the flag columns that the passes stream through; one byte per slot is
// required.
static_assert(sizeof(Flag) == 1);

// Maps a field's type to the type its column stores. It is the identity except for bool, so an
// int32_t field gives a vector of int32_t and a bool field a vector of Flag.
template <class T>
struct ColumnCell {
  using type = T;
};
template <>
struct ColumnCell<bool> {
  using type = Flag;
};
template <class T>
using Column = std::vector<typename ColumnCell<T>::type>;

// These two overloads are not templates, so they win over the generic ones below for a flag
// column. A view's bool member therefore binds to the bool inside the Flag and never shows the
// wrapper. The index is not checked.
inline bool& Cell(std::vector<Flag>& c, size_t i) { return c[i].value; }
inline const bool& Cell(const std::vector<Flag>& c, size_t i) { return c[i].value; }
template <class T>
T& Cell(std::vector<T>& c, size_t i) {
  return c[i];
}
template <class T>
const T& Cell(const std::vector<T>& c, size_t i) {
  return c[i];
}

// L has to supply the four types named below and the static functions At, Each, EachPair and
// Append; KELVANE_TABLE_LAYOUT produces them all.
template <class L>
class ColumnTable {
 public:
  using Layout = L;
  using Record = typename Layout::Record;
  using Ref = typename Layout::Ref;
  using ConstRef = typename Layout::ConstRef;
  using Columns = typename Layout::Columns;

  // Holds the table and an index rather than an element pointer, so it stays usable when the
  // arrays reallocate, though not when the table object itself goes away. It is tagged as an input
  // iterator because dereferencing gives a temporary view, not a true reference to a stored
  // record. A loop such as `for (NodeRef n : m.Nodes)` still writes to the table through that
  // view.
  template <class Table, class View>
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using reference = View;
    Iterator() = default;
    Iterator(Table* t, size_t i) : t_(t), i_(i) {}
    View operator*() const { return (*t_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++i_;
      return old;
    }
    // A negative n also works: it wraps as an unsigned value and the sum wraps back, so index 5
    // with n = -2 gives 3.
    Iterator operator+(difference_type n) const { return {t_, i_ + n}; }
    difference_type operator-(const Iterator& o) const {
      // Both indices become signed before the subtraction, so the distance from a later position
      // to an earlier one comes out negative.
      return static_cast<difference_type>(i_) - static_cast<difference_type>(o.i_);
    }
    // Only the indices are compared, so the result means something just for two iterators of the
    // same table.
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    Table* t_ = nullptr;
    size_t i_ = 0;
  };
  using iterator = Iterator<ColumnTable, Ref>;
  using const_iterator = Iterator<const ColumnTable, ConstRef>;

  ColumnTable() = default;
  // Slots made without a record get zero or empty fields, not the default values that the record
  // type may declare. The same holds for resize(n) and emplace_back().
  explicit ColumnTable(size_t n) { resize(n); }
  ColumnTable(std::initializer_list<Record> records) {
    reserve(records.size());
    for (const Record& r : records) push_back(r);
  }

  // `rest` is read because each layout has that array, even when its REST list names no fields.
  size_t size() const { return c_.rest.size(); }
  bool empty() const { return c_.rest.empty(); }
  // Tells the room in `rest` only; the columns are separate vectors with capacities of their own.
  size_t capacity() const { return c_.rest.capacity(); }
  void resize(size_t n) {
    // The lambda is generic because Each calls it with vectors of different types, one after the
    // other.
    Layout::Each(c_, [n](auto& column) { column.resize(n); });
  }
  // Only slots beyond the old size receive r. From size 3, resize(5, r) fills slots 3 and 4, while
  // resize(2, r) drops slot 2 and writes nothing.
  void resize(size_t n, const Record& r) {
    const size_t old = size();
    resize(n);
    for (size_t i = old; i < n; ++i) (*this)[i] = r;
  }
  void reserve(size_t n) {
    Layout::Each(c_, [n](auto& column) { column.reserve(n); });
  }
  void clear() {
    Layout::Each(c_, [](auto& column) { column.clear(); });
  }
  void assign(size_t n, const Record& r) {
    // Emptying first makes every slot count as new; otherwise resize would leave the existing
    // slots with their old values.
    clear();
    resize(n, r);
  }
  // A view of this same table may be passed: it is converted to a record of its own before the
  // arrays grow, so no reference into them is read after a reallocation.
  void push_back(const Record& r) { Layout::Append(c_, r); }
  void push_back(Record&& r) { Layout::Append(c_, std::move(r)); }
  Ref emplace_back() {
    resize(size() + 1);
    return back();
  }

  // The index is not checked. A const table gives a view of const references, so nothing can be
  // written through it.
  Ref operator[](size_t i) { return Layout::At(c_, i); }
  ConstRef operator[](size_t i) const { return Layout::At(c_, i); }
  Ref at(size_t i) { return (*this)[Checked(i)]; }
  ConstRef at(size_t i) const { return (*this)[Checked(i)]; }
  // The table must not be empty: size() - 1 would wrap to the largest size_t.
  Ref back() { return (*this)[size() - 1]; }
  ConstRef back() const { return (*this)[size() - 1]; }
  iterator begin() { return {this, 0}; }
  // The end is fixed when this is called, so a running loop does not visit slots appended after
  // it.
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Slot `to` takes the fields of slot `from`; its texts are moved, not copied.
  void Move(size_t from, size_t to) {
    // The slot count stays the same. Slot `from` remains in the table, with its plain values
    // intact and its movable ones in a moved-from state until they are written again.
    Layout::Each(c_, [=](auto& column) { column[to] = std::move(column[from]); });
  }
  // Slots first .. end-1 of `from` into the same slots here (both tables
  // hold them).
  void CopySlots(const ColumnTable& from, size_t first, size_t end) {
    // `end` is exclusive: with first 2 and end 5, slots 2, 3 and 4 are copied. Nothing is resized
    // here, which is why both tables must already reach that far.
    Layout::EachPair(c_, from.c_, [=](auto& to, const auto& source) {
      std::copy(source.begin() + first, source.begin() + end, to.begin() + first);
    });
  }

  // The arrays themselves, for the passes that stream through them. Their
  // sizes are the table's: only the table changes them.
  Columns& columns() { return c_; }
  const Columns& columns() const { return c_; }

  bool operator==(const ColumnTable&) const = default;

 private:
  // All arrays in here have equal lengths. Code that takes columns() may change elements but must
  // not change a length, or views would bind past the end of the shorter array.
  Columns c_;

  size_t Checked(size_t i) const {
    // The index is unsigned, so a negative argument arrives as a huge number and is refused as
    // well.
    if (i >= size()) throw std::out_of_range("table slot");
    return i;
  }
};

// Upper bound of a table: its highest slot index.
template <class Layout>
inline int32_t UBound(const ColumnTable<Layout>& table) {
  // The cast comes before the subtraction, so an empty table gives -1 and a loop up to this bound
  // does not run. The size must fit in 32 bits.
  return static_cast<int32_t>(table.size()) - 1;
}
// True when i names an existing slot of the table.
template <class Layout>
inline bool InTable(const ColumnTable<Layout>& table, int64_t i) {
  // The wide signed parameter keeps a negative 32-bit index negative, so it fails the first test
  // instead of wrapping. BarrierSet::Add relies on this before it reads a link's end nodes.
  return i >= 0 && i < static_cast<int64_t>(table.size());
}

}  // namespace kelvane

#define KELVANE_TABLE_COLUMN_(T, name) ::kelvane::Column<T> name;
// The braces make a new field zero or empty instead of indeterminate.
#define KELVANE_TABLE_FIELD_(T, name) T name{};
// R is an alias that the surrounding struct must define; it adds the const for read-only views.
#define KELVANE_TABLE_REF_(T, name) R<T> name;
// Expects `c` and `i` in scope. The results fill an aggregate by position, so the lists must be
// expanded in the order in which the members were declared: COLUMNS first, then REST.
#define KELVANE_TABLE_BIND_COLUMN_(T, name) ::kelvane::Cell(c.name, i),
#define KELVANE_TABLE_BIND_REST_(T, name) c.rest[i].name,
// Binds to the fields of a standalone record `r`, so the view is valid only as long as that record
// lives.
#define KELVANE_TABLE_OF_RECORD_(T, name) r.name,
// The type test is made at compile time, since a member pointer can only be compared with fields
// of its own type. A null pointer matches no field and falls through to the exception in Field.
#define KELVANE_TABLE_PICK_(T, name)                           \
  if constexpr (std::is_same_v<T, U>)                          \
    if (member && member == &Record::name) return this->name;
#define KELVANE_TABLE_SAME_(T, name) this->name,
// Writes through the references of the view; it does not rebind them.
#define KELVANE_TABLE_ASSIGN_(T, name) this->name = r.name;
#define KELVANE_TABLE_ASSIGN_MOVED_(T, name) this->name = std::move(r.name);
#define KELVANE_TABLE_READ_(T, name) r.name = this->name;
// The braces let one macro serve both kinds of column: for a bool field they build a Flag from the
// value, for others the element itself.
#define KELVANE_TABLE_APPEND_(T, name) c.name.push_back({r.name});
#define KELVANE_TABLE_COPY_(T, name) r.name,
#define KELVANE_TABLE_MOVE_(T, name) std::move(r.name),
#define KELVANE_TABLE_EACH_(T, name) fn(c.name);
// Pairs the arrays of the same name in two sets of columns, so both arguments of fn have the same
// element type.
#define KELVANE_TABLE_EACH_PAIR_(T, name) fn(c.name, d.name);

// Name##Record must already exist, be default constructible, have an equality and hold the listed
// fields under the same names and types. The references sit in a plain aggregate, Fields, so that
// they can be filled by position; Ref derives from it and adds the behaviour. Copy-constructing a
// view binds it to the same slot, whereas assigning to it changes the slot's contents. Assignment
// is const so that a const view of a writable table still writes. Assigning view to view goes
// through a full temporary record, which keeps `t[i] = t[i]` harmless.
#define KELVANE_TABLE_LAYOUT(Name, COLUMNS, REST)                                                   \
  struct Name##Rest {                                                                               \
    REST(KELVANE_TABLE_FIELD_)                                                                      \
    bool operator==(const Name##Rest&) const = default;                                             \
  };                                                                                                \
  struct Name##Columns {                                                                            \
    COLUMNS(KELVANE_TABLE_COLUMN_)                                                                  \
    std::vector<Name##Rest> rest;                                                                   \
    bool operator==(const Name##Columns&) const = default;                                          \
  };                                                                                                \
  template <bool Const>                                                                             \
  struct Basic##Name##Fields {                                                                      \
    template <class T>                                                                              \
    using R = std::conditional_t<Const, const T&, T&>;                                              \
    COLUMNS(KELVANE_TABLE_REF_)                                                                     \
    REST(KELVANE_TABLE_REF_)                                                                        \
  };                                                                                                \
  template <bool Const>                                                                             \
  struct Basic##Name##Ref : Basic##Name##Fields<Const> {                                            \
    using Record = Name##Record;                                                                    \
    template <class T>                                                                              \
    using R = std::conditional_t<Const, const T&, T&>;                                              \
    explicit Basic##Name##Ref(const Basic##Name##Fields<Const>& f) : Basic##Name##Fields<Const>(f) {} \
    Basic##Name##Ref(const Basic##Name##Ref&) = default;                                            \
    /* A view of a record of its own, for code that takes slots and records alike. */              \
    Basic##Name##Ref(std::conditional_t<Const, const Name##Record&, Name##Record&> r)               \
        : Basic##Name##Fields<Const>{COLUMNS(KELVANE_TABLE_OF_RECORD_) REST(KELVANE_TABLE_OF_RECORD_)} {} \
    /* Assignment writes through to the table, as to a record. */                                  \
    const Basic##Name##Ref& operator=(const Name##Record& r) const requires(!Const) {               \
      COLUMNS(KELVANE_TABLE_ASSIGN_) REST(KELVANE_TABLE_ASSIGN_) return *this;                      \
    }                                                                                               \
    const Basic##Name##Ref& operator=(Name##Record&& r) const requires(!Const) {                    \
      COLUMNS(KELVANE_TABLE_ASSIGN_) REST(KELVANE_TABLE_ASSIGN_MOVED_) return *this;                \
    }                                                                                               \
    const Basic##Name##Ref& operator=(const Basic##Name##Ref& r) const requires(!Const) {           \
      return *this = static_cast<Name##Record>(r);                                                  \
    }                                                                                               \
    template <bool C>                                                                               \
      requires(!Const && C)                                                                         \
    const Basic##Name##Ref& operator=(const Basic##Name##Ref<C>& r) const {                         \
      return *this = static_cast<Name##Record>(r);                                                  \
    }                                                                                               \
    operator Name##Record() const {                                                                          \
      Name##Record r;                                                                               \
      COLUMNS(KELVANE_TABLE_READ_) REST(KELVANE_TABLE_READ_) return r;                              \
    }                                                                                               \
    operator Basic##Name##Ref<true>() const                                                         \
      requires(!Const)                                                                              \
    {                                                                                               \
      return Basic##Name##Ref<true>(                                                                \
          Basic##Name##Fields<true>{COLUMNS(KELVANE_TABLE_SAME_) REST(KELVANE_TABLE_SAME_)});       \
    }                                                                                               \
    /* The field a member pointer of the record names. */                                          \
    template <class U>                                                                              \
    R<U> Field(U Name##Record::*member) const {                                                      \
      COLUMNS(KELVANE_TABLE_PICK_) REST(KELVANE_TABLE_PICK_)                                        \
      throw std::invalid_argument("no such field");                                                 \
    }                                                                                               \
    friend bool operator==(const Basic##Name##Ref& a, const Name##Record& b) {                      \
      return static_cast<Name##Record>(a) == b;                                                     \
    }                                                                                               \
    friend bool operator==(const Basic##Name##Ref& a, const Basic##Name##Ref& b) {                  \
      return static_cast<Name##Record>(a) == static_cast<Name##Record>(b);                          \
    }                                                                                               \
  };                                                                                                \
  struct Name##Layout {                                                                             \
    using Record = Name##Record;                                                                    \
    using Columns = Name##Columns;                                                                  \
    using Ref = Basic##Name##Ref<false>;                                                            \
    using ConstRef = Basic##Name##Ref<true>;                                                        \
    static Ref At(Columns& c, size_t i) {                                                           \
      return Ref(Basic##Name##Fields<false>{COLUMNS(KELVANE_TABLE_BIND_COLUMN_) REST(KELVANE_TABLE_BIND_REST_)}); \
    }                                                                                               \
    static ConstRef At(const Columns& c, size_t i) {                                                \
      return ConstRef(Basic##Name##Fields<true>{COLUMNS(KELVANE_TABLE_BIND_COLUMN_) REST(KELVANE_TABLE_BIND_REST_)}); \
    }                                                                                               \
    template <class Fn>                                                                             \
    static void Each(Columns& c, Fn fn) {                                                           \
      COLUMNS(KELVANE_TABLE_EACH_) fn(c.rest);                                                      \
    }                                                                                               \
    template <class Fn>                                                                             \
    static void EachPair(Columns& c, const Columns& d, Fn fn) {                                     \
      COLUMNS(KELVANE_TABLE_EACH_PAIR_) fn(c.rest, d.rest);                                         \
    }                                                                                               \
    static void Append(Columns& c, const Record& r) {                                               \
      COLUMNS(KELVANE_TABLE_APPEND_) c.rest.push_back({REST(KELVANE_TABLE_COPY_)});                 \
    }                                                                                               \
    static void Append(Columns& c, Record&& r) {                                                    \
      COLUMNS(KELVANE_TABLE_APPEND_) c.rest.push_back({REST(KELVANE_TABLE_MOVE_)});                 \
    }                                                                                               \
  };                                                                                                \
  using Name##Table = ColumnTable<Name##Layout>;                                                    \
  using Name##Ref = Name##Table::Ref;                                                               \
  using Const##Name##Ref = Name##Table::ConstRef;
