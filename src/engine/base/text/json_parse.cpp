#include "engine/base/text/json.hpp"
#include "engine/base/text/text.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

namespace Fenwyr::Engine {
namespace {

/// Objects with more members than this get an index, or a long table would take quadratic time.
constexpr std::size_t kLinearSearchLimit = 32;
/// Most lists and objects are this short, and so never have to grow.
constexpr std::size_t kUsualSize = 4;

/// Walks the text through a position that it shares, since the parser does not tell its handler where it is.
struct SharedCursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char** position;

    reference operator*() const { return **position; }
    bool operator==(const SharedCursor& other) const { return *position == *other.position; }

    SharedCursor& operator++() {
        ++*position;
        return *this;
    }
};

/// Names the place of the last character of `read`.
Failure FailureAfter(std::string_view read, std::string_view problem) {
    const std::string_view before = read.substr(0, read.empty() ? 0 : read.size() - 1);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t lineBreak = before.rfind('\n');
    const int column = Text::Length(before.substr(lineBreak == std::string_view::npos ? 0 : lineBreak + 1)) + 1;
    return Failure{fmt::format("line {}, column {}: {}", line, column, problem)};
}

/// Drops the parser's error code, its own idea of the place, and its quotation of the text, which may hold a secret.
std::string PlainProblem(std::string_view message) {
    message = message.substr(0, message.find("; last read"));
    for (const std::string_view lead : {"] ", " - "}) {
        if (const std::size_t found = message.find(lead); found != std::string_view::npos) {
            message.remove_prefix(found + lead.size());
        }
    }
    return std::string(message);
}

} // namespace

/// Builds a value from the parser's events; the parser dictates the names of the handlers.
class JsonBuilder {
public:
    Json root;
    std::string problem;

    explicit JsonBuilder(Json::DuplicateKeys duplicateKeys) : _duplicateKeys(duplicateKeys) {}

    bool null() { return Store(std::monostate()); }
    bool boolean(bool flag) { return Store(flag); }
    bool number_integer(std::int64_t number) { return Store(number); }
    bool number_float(double number, const std::string&) { return Store(number); }
    bool string(const std::string& text) { return Store(text); }
    bool binary(const nlohmann::json::binary_t&) { return Fail("unexpected binary value"); }
    bool start_array(std::size_t) { return Open<Json>(); }
    bool start_object(std::size_t) { return Open<JsonMember>(); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool number_unsigned(std::uint64_t number) {
        return std::in_range<std::int64_t>(number) ? Store(static_cast<std::int64_t>(number)) : Store(number);
    }

    bool key(const std::string& name) {
        Container& object = _open.back();
        auto& members = std::get<std::vector<JsonMember>>(object.value->_value);
        _member = FindOrIndex(object, members, name);
        if (!_member) {
            members.emplace_back().key = name;
            _member = &members.back().value;
            return true;
        }
        return _duplicateKeys == Json::DuplicateKeys::LastWins || Fail(fmt::format("duplicate key \"{}\"", name));
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        return Fail(PlainProblem(error.what()));
    }

private:
    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;
    };

    /// The earlier member of this name. Without one, a large object's index gains the member about to be added.
    static Json* FindOrIndex(Container& object, std::vector<JsonMember>& members, const std::string& name) {
        if (members.size() < kLinearSearchLimit) {
            return object.value->Find(name);
        }
        for (std::size_t next = object.index.size(); next < members.size(); ++next) {
            object.index.emplace(members[next].key, next);
        }
        const auto [entry, isNew] = object.index.emplace(name, members.size());
        return isNew ? nullptr : &members[entry->second].value;
    }

    /// Where the value that has just been read belongs.
    Json& NextPlace() {
        if (_open.empty()) {
            return root;
        }
        auto* items = std::get_if<std::vector<Json>>(&_open.back().value->_value);
        return items ? items->emplace_back() : *_member;
    }

    template <class Value>
    bool Store(const Value& value) {
        NextPlace()._value.emplace<Value>(value);
        return true;
    }

    template <class Element>
    bool Open() {
        if (std::ssize(_open) == Json::kMaxDepth) {
            return Fail(fmt::format("nested deeper than {} levels", Json::kMaxDepth));
        }
        Json& container = NextPlace();
        container._value.emplace<std::vector<Element>>().reserve(kUsualSize);
        _open.push_back({&container, {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    bool Fail(std::string reason) {
        problem = std::move(reason);
        return false;
    }

    Json::DuplicateKeys _duplicateKeys;
    std::vector<Container> _open;
    Json* _member = nullptr;
};

Result<Json> Json::Parse(std::string_view text, DuplicateKeys duplicateKeys) {
    // The parser would take a zero byte for the end and ignore what follows.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        return FailureAfter(text.substr(0, zero + 1), "unexpected zero byte");
    }
    const char* position = text.data();
    const char* end = text.data() + text.size();
    JsonBuilder builder(duplicateKeys);
    if (!nlohmann::json::sax_parse(SharedCursor{&position}, SharedCursor{&end}, &builder)) {
        return FailureAfter(text.substr(0, static_cast<std::size_t>(position - text.data())), builder.problem);
    }
    return std::move(builder.root);
}

} // namespace Fenwyr::Engine
