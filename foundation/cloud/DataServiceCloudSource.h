#pragma once
#include "core/IDataService.h"
#include "foundation/cloud/ICloudDataSource.h"

namespace App {

// The cloud save's source: every record the data service holds.
class DataServiceCloudSource : public ICloudDataSource {
public:
    void Construct(CodeBase::Infrastructure::IDataService& dataService) { _dataService = &dataService; }
    Library::Data::DataMap GetAllData() override { return _dataService->GetAllData(); }

private:
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

} // namespace App
