/*
 * These tests cover the run-time description of a record class: its names, its properties, its key
 * and the conversion to and from JSON. A class supplies its full name and a property list, and the
 * description is built from those when it is asked for. Columns are the stored part of the
 * properties, while JSON carries the unstored one too. Reading is strict about value types and
 * ranges but lenient about missing and unknown members.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::RecordType;
using nlohmann::ordered_json;

namespace {

// Has one ordinary property and no key, so that asking for its description fails.
class Keyless final : public StoredRecord<Keyless> {
public:
    static constexpr std::string_view FULL_NAME = "Tests.Keyless";
    int32_t A = 0;
    static std::vector<Property> Properties() { return {Property::Of("A", &Keyless::A)}; }
};

// The opposite case: both properties claim to be the key.
class TwoKeys final : public StoredRecord<TwoKeys> {
public:
    static constexpr std::string_view FULL_NAME = "Tests.TwoKeys";
    int32_t A = 0, B = 0;
    static std::vector<Property> Properties() {
        return {Property::Key("A", &TwoKeys::A), Property::Key("B", &TwoKeys::B)};
    }
};

} // namespace

TEST(RecordType, TheDescriptionGivesNamesColumnsAndKey) {
    const RecordType& type = RecordTypeOf<TestScore>();
    EXPECT_EQ(type.Name(), "TestScore");
    EXPECT_EQ(type.FullName(), "Tests.TestScore");
    EXPECT_EQ(type.Key().Name(), "ID");
    EXPECT_EQ(type.Properties().size(), 8u);
    EXPECT_EQ(type.Columns().size(), 7u); // Shown is not stored
    const RecordType& derived = RecordTypeOf<ArchivedScore>();
    EXPECT_EQ(derived.Name(), "ArchivedScore");
    EXPECT_EQ(derived.Columns().size(), 7u);
    // Addresses are compared, so the instance must return the very same description object as the
    // lookup by type.
    EXPECT_EQ(&ArchivedScore().GetRecordType(), &derived);
    EXPECT_EQ(&static_cast<const TestScore&>(ArchivedScore()).GetRecordType(), &derived); // the run-time type
}

TEST(RecordType, ATypeWithoutExactlyOneKeyIsAnError) {
    EXPECT_THROW(RecordTypeOf<Keyless>(), std::logic_error);
    EXPECT_THROW(RecordTypeOf<TwoKeys>(), std::logic_error);
}

TEST(RecordType, JsonHasEveryPublicPropertyInOrderAndReadsBack) {
    TestScore score;
    score.ID = 3;
    // This is 1099511627776, too large for 32 bits, so a narrowing on the way to JSON or back
    // would show.
    score.Points = 1LL << 40;
    score.Done = true;
    // Widened to a double this float would print as 1.1799999..., but the expected text has the
    // short form 1.18.
    score.Ratio = 1.18f;
    score.Precise = 0.1;
    score.Name = "x\"y";
    score.Kind = Flavour::SALTY;
    score.Shown = true;
    // The ordered JSON type keeps members in insertion order, which lets the whole text be
    // compared at once.
    ordered_json json = RecordTypeOf<TestScore>().ToJson(score);
    EXPECT_EQ(
        json.dump(),
        R"({"ID":3,"Points":1099511627776,"Done":true,"Ratio":1.18,"Precise":0.1,"Name":"x\"y","Kind":3,"Shown":true})");

    auto back = std::static_pointer_cast<TestScore>(RecordTypeOf<TestScore>().FromJson(json));
    EXPECT_EQ(back->Points, score.Points);
    EXPECT_EQ(back->Ratio, 1.18f);
    EXPECT_EQ(back->Kind, Flavour::SALTY);
    EXPECT_TRUE(back->Shown);
    // Members that are missing keep their defaults.
    auto partial =
        std::static_pointer_cast<TestScore>(RecordTypeOf<TestScore>().FromJson(ordered_json::parse(R"({"ID":9})")));
    EXPECT_EQ(partial->ID, 9);
    EXPECT_EQ(partial->Name, "");
}

TEST(RecordType, JsonThatDoesNotFitIsRejectedWithItsMemberNamed) {
    struct Case {
        const char* json;
        const char* named;
    };
    // The numbers sit just past their limits: 2147483648 is one above the largest 32-bit integer,
    // and 18446744073709551615 is the largest unsigned 64-bit value, beyond the signed range.
    // 1e300 does not fit a float. Nothing is converted silently either: 1 is no boolean and "3" no
    // number.
    for (const Case& c : std::vector<Case>{{R"({"ID":"3"})", "'ID'"},
                                           {R"({"ID":2147483648})", "'ID'"},
                                           {R"({"ID":1.5})", "'ID'"},
                                           {R"({"Points":18446744073709551615})", "'Points'"},
                                           {R"({"Done":1})", "'Done'"},
                                           {R"({"Ratio":1e300})", "'Ratio'"},
                                           {R"({"Precise":"0.1"})", "'Precise'"},
                                           {R"({"Name":5})", "'Name'"},
                                           {R"({"Kind":2})", "'Kind'"}, // no member has the value 2
                                           {R"({"Kind":"SALTY"})", "'Kind'"},
                                           {R"([1,2])", "JSON object"}}) {
        try {
            RecordTypeOf<TestScore>().FromJson(ordered_json::parse(c.json));
            // Reached just when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << c.json << ": " << error.what();
        }
    }
    // A member that is no property is skipped, and named back.
    std::vector<std::string> unknown;
    // The second argument is an optional list that collects the names of skipped members.
    auto record = RecordTypeOf<TestScore>().FromJson(ordered_json::parse(R"({"ID":3,"Extra":1})"), &unknown);
    EXPECT_EQ(static_cast<TestScore&>(*record).ID, 3);
    EXPECT_EQ(unknown, std::vector<std::string>{"Extra"});
}
