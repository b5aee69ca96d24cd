#pragma once
// A text field of a record, held by one pointer so that records stay small
// (the physics step streams through every node on every tick). An empty text
// costs no allocation, and "<none>", the sprite name of nearly every node, is
// shared. It behaves as a std::string value: copies are independent.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace kelvane {

class CompactText {
 public:
  CompactText() = default;
  CompactText(std::string_view s) { Assign(s); }
  CompactText(const std::string& s) { Assign(s); }
  CompactText(const char* s) { Assign(s); }
  CompactText(const CompactText& other) { Assign(other.str()); }
  CompactText(CompactText&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
  CompactText& operator=(const CompactText& other) {
    if (this != &other) Assign(other.str());
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  CompactText& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  CompactText& operator=(const std::string& s) { return *this = std::string_view(s); }
  CompactText& operator=(const char* s) { return *this = std::string_view(s); }
  ~CompactText() { Release(); }

  const std::string& str() const { return p_ ? *p_ : Empty(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  bool empty() const { return p_ == nullptr; }
  size_t size() const { return str().size(); }

  friend bool operator==(const CompactText& a, const CompactText& b) { return a.str() == b.str(); }
  friend bool operator==(const CompactText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const CompactText& a, const char* b) { return a.str() == b; }
  friend bool operator==(const CompactText& a, const std::string& b) { return a.str() == b; }
  friend std::string operator+(const std::string& a, const CompactText& b) { return a + b.str(); }
  friend std::string operator+(const CompactText& a, const std::string& b) { return a.str() + b; }
  friend std::string operator+(const char* a, const CompactText& b) { return a + b.str(); }
  friend std::string operator+(const CompactText& a, const char* b) { return a.str() + b; }
  friend std::ostream& operator<<(std::ostream& out, const CompactText& t) { return out << t.str(); }

 private:
  std::string* p_ = nullptr;  // null: empty; &Shared(): "<none>"; otherwise owned

  static const std::string& Empty();
  // Inline: every record's destructor asks for it three times.
  static std::string* Shared() {
    static std::string none = "<none>";
    return &none;
  }
  void Assign(std::string_view s);
  void Release() {
    if (p_ != Shared()) delete p_;
    p_ = nullptr;
  }
};

}  // namespace kelvane
