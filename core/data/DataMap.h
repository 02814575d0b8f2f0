#pragma once
#include <memory>
#include <vector>

#include "core/data/Record.h"
#include "core/data/RecordType.h"

namespace Library::Data {

// The records of one type.
struct DataEntry {
    const RecordType* type;
    std::vector<std::shared_ptr<Record>> records;
};

// Records by type, in order: a snapshot of the store, or records to put into it.
using DataMap = std::vector<DataEntry>;

} // namespace Library::Data
