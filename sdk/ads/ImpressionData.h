#pragma once
#include <optional>
#include <string>

namespace sdk {

// What the ads-mediation SDK tells about one shown advert: who served it, where, and what it earned.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::optional<double> revenue; // in US dollars
    std::string auctionId;
    std::optional<double> lifetimeRevenue;
    std::string country;
    std::string ab;
    std::string segmentName;
    std::string placement;
    std::string instanceId;
    std::string precision;
    std::string encryptedCPM;
    std::optional<int> conversionValue;
};

} // namespace sdk
