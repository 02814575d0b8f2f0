#pragma once
#include <optional>
#include <string>

namespace sdk {

class AttributionModule;

// The publisher SDK's user module: makes a user id for a new player and is told the id in use.
class UserModule {
public:
    explicit UserModule(AttributionModule& attribution) : _attribution(attribution) {}

    // A new id: 32 lowercase hexadecimal digits, different on every call.
    std::string GenerateUserId();
    // The id the SDK reports for this player from now on; also the attribution's customer user id.
    void SetUserId(const std::string& id);
    const std::string& UserId() const { return _userId; }

    // Control: the next GenerateUserId returns this text (for ids the service might hand out).
    void SetNextGeneratedUserId(std::string id) { _nextId = std::move(id); }
    int GeneratedCount() const { return _generated; }

private:
    AttributionModule& _attribution;
    std::string _userId;
    std::optional<std::string> _nextId;
    int _generated = 0;
};

} // namespace sdk
