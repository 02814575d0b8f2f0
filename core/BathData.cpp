/*
 * Copies, compares and describes bath records. Two baths count as equal by kind and level alone,
 * while the ordering looks at the ID first, so equal baths can still compare as different.
 */
#include "core/BathData.h"

#include "core/RecordOrder.h"
#include "engine/Enum.h"

namespace App::DAO {

// The bases are built fresh and ID and InUseForBattle are left to their initializers, so nothing
// of the source's stored identity carries over.
BathData::BathData(const BathData& other)
    : StoredRecord(), ICardInfo(), VorrelBathType(other.VorrelBathType), Level(other.Level) {}

// The card type number is cast without a check, so the card passed in must be a bath card.
BathData::BathData(const ICardInfo& card)
    : ID(card.GetId()), VorrelBathType(static_cast<SetupsScript::BathType>(card.GetCardType())), Level(card.GetLevel()),
      InUseForBattle(true) {}

void BathData::SetData(const BathData& other) {
    Level = other.Level;
    VorrelBathType = other.VorrelBathType;
    InUseForBattle = true;
}

bool BathData::Equals(const ICardInfo& cardInfo) const {
    return cardInfo.GetCardType() == static_cast<int>(VorrelBathType) && cardInfo.GetLevel() == Level;
}

bool BathData::Equals(const BathData& other) const {
    return other.VorrelBathType == VorrelBathType && other.Level == Level;
}

std::string BathData::ToString() const { return engine::EnumName(VorrelBathType); }

int BathData::CompareTo(const BathData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    // The earliest non-zero result decides: ID 1 at level 9 comes before ID 2 at level 0.
    return FirstDifference({Compare(ID, other->ID),
                            Compare(static_cast<int>(VorrelBathType), static_cast<int>(other->VorrelBathType)),
                            Compare(Level, other->Level)});
}

std::vector<Library::Data::Property> BathData::Properties() {
    using Library::Data::Property;
    return {Property::Key("ID", &BathData::ID), Property::Of("VorrelBathType", &BathData::VorrelBathType),
            Property::Of("Level", &BathData::Level).AtLeast(0),
            Property::Field("InUseForBattle", &BathData::InUseForBattle)};
}

} // namespace App::DAO
