#pragma once
#include "core/data/DataMap.h"

namespace App {

// What the cloud save needs of the data service: every stored record type with its records, in the
// store's order (the key/value rows included).
class ICloudDataSource {
public:
    virtual ~ICloudDataSource() = default;
    virtual Library::Data::DataMap GetAllData() = 0;
};

} // namespace App
