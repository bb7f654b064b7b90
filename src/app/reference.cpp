/*
 * Builds the Markdown reference by making one object of each registered type and reading the
 * fields it describes. Each type goes through the writer, which adds a table of its fields to the
 * text and follows them down to the records and enumerations they hold. Those are gathered in maps
 * on the way and joined after the types at the end. The engine and the game must be installed
 * before the registry is walked, since the types come from there.
 */
#include "app/reference.hpp"

#include "app/engine_setup.hpp"
#include "app/game_setup.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/base/text/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace Fenwyr::App {

namespace {

using Engine::FieldKind;
using Engine::FieldType;

// Gives a question mark where the field type names no class, so the row is still written.
std::string ClassName(const FieldType& type) {
    return type.type ? Engine::Types::NameOf(*type.type) : std::string("?");
}

/// A record's class as the code names it, since nested records of different classes often share their own name.
std::string RecordName(const FieldType& type) {
    std::string name = Engine::Types::ReadableName(*type.type);
    // Each scope is erased wherever it stands, also inside template arguments:
    // `Fenwyr::Shop::Entry` becomes `Shop::Entry`. The outer class stays, which keeps two nested
    // records called `Entry` apart.
    for (const std::string_view scope : {"Fenwyr::", "Engine::"}) {
        for (std::size_t at = name.find(scope); at != std::string::npos; at = name.find(scope)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

// Lower-cases the name and turns each other sign into a hyphen, so `Shop::Entry` gives
// `shop--entry`. Links and the ids of records and enumerations both come from here, and a change
// on one side alone would break the links. The cast is needed because isalnum is undefined for
// negative char values.
std::string AnchorOf(std::string_view name) {
    std::string anchor = Engine::Text::ToLower(name);
    std::ranges::replace_if(anchor, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '-');
    return anchor;
}

/// A link to the section of a record or an enumeration.
std::string LinkTo(std::string_view name) {
    return fmt::format("[{}](#{})", name, AnchorOf(name));
}

std::string EnumerationOf(const FieldType& type) {
    return fmt::format("{} {}", type.enumTable().IsFlags() ? "flags of" : "one of", LinkTo(type.enumTable().Name()));
}

// Puts a field's kind into words. Containers call this again for their element, so a list of
// optional integers reads "list of optional whole number".
std::string KindOf(const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Bool:
        return "yes or no";
    case FieldKind::Integer:
        return "whole number";
    case FieldKind::Float:
    case FieldKind::Double:
        return "number";
    case FieldKind::Text:
        return "text";
    case FieldKind::Enumeration:
        return EnumerationOf(type);
    case FieldKind::Floats:
        return fmt::format("{} numbers", type.count);
    case FieldKind::Ints:
        return fmt::format("{} whole numbers", type.count);
    case FieldKind::Rotation:
        return "rotation";
    case FieldKind::Colour:
        return "colour";
    case FieldKind::Record:
        // A record without a description gets no section, because RecordInside passes over it too,
        // so its row must not link to one.
        return type.describe ? "record " + LinkTo(RecordName(type)) : "record";
    case FieldKind::List:
        return "list of " + KindOf(*type.element);
    case FieldKind::Optional:
        return "optional " + KindOf(*type.element);
    case FieldKind::Map:
        return "map of " + KindOf(*type.element);
    case FieldKind::Reference:
        return "node or component: " + ClassName(type);
    case FieldKind::Pointer:
        return "asset or template: " + ClassName(type);
    case FieldKind::Resource:
        return "resource: " + ClassName(type);
    case FieldKind::Event:
        return "event";
    case FieldKind::Binding:
        return "binding";
    }
    return "?";
}

/// What the row of a field that the game ignores adds to its kind.
std::string_view EffectNote(const Engine::Field& field) {
    if (field.effect == Engine::Effect::Some) {
        return "";
    }
    return field.type->kind == FieldKind::Event ? " — the game never raises it" : " — the game does not read it";
}

/// The record that a field holds, as itself or as an element, with a value of it made inside the field: a container
/// is given one element to look into.
struct HeldRecord {
    const FieldType* type = nullptr;
    void* value = nullptr;
};

// Goes down through containers until it meets a record with a description. For a list of optional
// records it makes one list element, then fills the optional inside it, and returns the address of
// the record there. The result points into the field, so it holds only while the object that owns
// the field lives.
HeldRecord RecordInside(void* field, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::List:
    case FieldKind::Optional:
        type.reset(field, 1);
        return RecordInside(type.at(field, 0), *type.element);
    case FieldKind::Map:
        // The key is arbitrary: the entry is there only to give an element to look into.
        return RecordInside(type.entry(field, "key"), *type.element);
    case FieldKind::Record:
        return type.describe ? HeldRecord{&type, field} : HeldRecord{};
    default:
        return {};
    }
}

/// Describes the types, and once each the records and enumerations that their fields hold.
class ReferenceWriter {
public:
    // Writes the section of one registered type. Objects made here serve only for reading and die
    // at the end of the call.
    void Type(const Engine::RegisteredType& registered) {
        const std::string_view kind = registered.isComponent ? "A component" : "An asset";
        // A type registered under a further name gets one line that links to the class's own name,
        // with no second table.
        if (const std::string name = Engine::Types::NameOf(*registered.type); name != registered.name) {
            _types += fmt::format("\n### {}\n\n{}, the same as {}.\n", registered.name, kind, LinkTo(name));
            return;
        }
        // Must outlive the tables below, because the fields keep addresses inside this object.
        const std::unique_ptr<Engine::Object> object = registered.make();
        const Engine::Fields fields = Engine::Fields::Of(*object, Engine::Fields::Wanted::FieldsAndActions);
        _types += fmt::format("\n### {}\n\n{}.{}{}\n", registered.name, kind, fields.Note().empty() ? "" : " ",
                              fields.Note());
        Table(_types, fields);
        if (!fields.Actions().empty()) {
            std::string actions;
            for (const Engine::NamedAction& action : fields.Actions()) {
                actions +=
                    fmt::format("{}`{}`{}", actions.empty() ? "" : ", ", action.name,
                                action.effect == Engine::Effect::None ? " (does nothing while the game runs)" : "");
            }
            _types += "\nActions: " + actions + ".\n";
        }
    }

    // Types stand in the order in which Type was called, records and enumerations in the order of
    // their names, since those come from sorted maps.
    std::string Text() const {
        std::string text = "\n## Types\n" + _types + "\n## Records\n";
        for (const auto& [name, section] : _records) {
            text += section;
        }
        text += "\n## Enumerations\n\n| Enumeration | Names |\n|---|---|\n";
        for (const auto& [name, names] : _enumerations) {
            text += fmt::format("| <a id=\"{}\"></a>`{}` | {} |\n", AnchorOf(name), name, names);
        }
        return text;
    }

private:
    // Writes one row for each field, and after each row notes the enumeration and the record that
    // the field leads to. Without fields nothing is written, not even the head of the table.
    void Table(std::string& out, const Engine::Fields& fields) {
        if (fields.All().empty()) {
            return;
        }
        out += "\n| Field | Kind |\n|---|---|\n";
        for (const Engine::Field& field : fields.All()) {
            out += fmt::format("| `{}` | {}{} |\n", field.name, KindOf(*field.type), EffectNote(field));
            NoteEnumeration(*field.type);
            if (const HeldRecord held = RecordInside(field.address, *field.type); held.type) {
                Record(*held.type, held.value);
            }
        }
    }

    /// Each record is described once, from a value made inside the first field that holds it.
    void Record(const FieldType& record, void* value) {
        if (std::ranges::find(_written, record.type) != _written.end()) {
            return;
        }
        // Marked before its own table is written. A record that holds a list of itself comes back
        // here through Table and RecordInside, and would otherwise go round without end.
        _written.push_back(record.type);
        const std::string name = RecordName(record);
        // The section is built in its own string, because Table may describe further records
        // before this one is finished.
        std::string section = fmt::format("\n<a id=\"{}\"></a>\n\n### {}\n", AnchorOf(name), name);
        Table(section, Engine::Fields::OfRecord(value, record));
        // Should two records end up with the same name, emplace keeps the section that was
        // finished first.
        _records.emplace(name, std::move(section));
    }

    // Looks through containers first, so the enumeration in a map of lists is found as well. A
    // repeated enumeration is harmless: emplace leaves the entry that is already there.
    void NoteEnumeration(const FieldType& type) {
        if (type.element) {
            NoteEnumeration(*type.element);
        }
        if (type.kind != FieldKind::Enumeration) {
            return;
        }
        const Engine::EnumTable& table = type.enumTable();
        std::string names;
        for (const Engine::EnumTable::Member& member : table.Members()) {
            names += fmt::format("{}`{}`", names.empty() ? "" : ", ", member.name);
        }
        _enumerations.emplace(std::string(table.Name()), std::move(names));
    }

    std::string _types;
    std::map<std::string, std::string> _records;
    std::map<std::string, std::string> _enumerations;
    // Classes already described, compared by the address of their type information and not by
    // name.
    std::vector<const std::type_info*> _written;
};

} // namespace

std::string Reference() {
    InstallEngine();
    InstallGame();
    ReferenceWriter writer;
    for (const Engine::RegisteredType* registered : Engine::Types::All()) {
        writer.Type(*registered);
    }
    return "# Authored types and records\n\nMade by `fenwyr --reference` from what each class describes of itself. "
           "[authoring.md](authoring.md) tells how each kind of value is written.\n" +
           writer.Text();
}

} // namespace Fenwyr::App
