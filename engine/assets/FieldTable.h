#pragma once
#include <tuple>

// A data record's field table: each member's JSON name and where the record keeps it, declared once
// beside the members and read by the readers of engine/assets/JsonFields.h.
//
//   struct BathRow {
//       int health = 0;
//       std::string title = "Bath";
//       static constexpr auto Fields() {
//           return engine::JsonFields(engine::Field("health", &BathRow::health),
//                                     engine::OptionalField("title", &BathRow::title));
//       }
//   };

namespace engine {

// One member of a record's field table: its JSON name and where it is kept.
template <class R, class T>
struct JsonField {
    const char* name;
    T R::*member;
    bool optional;
};

// A member the JSON object must have.
template <class R, class T>
constexpr JsonField<R, T> Field(const char* name, T R::*member) {
    return {name, member, false};
}

// A member the JSON object may leave out.
template <class R, class T>
constexpr JsonField<R, T> OptionalField(const char* name, T R::*member) {
    return {name, member, true};
}

// A record's field table.
template <class... F>
constexpr std::tuple<F...> JsonFields(F... fields) {
    return {fields...};
}

// A record that declares its members with Fields().
template <class T>
concept JsonRecord = requires {
    T::Fields();
};

} // namespace engine
