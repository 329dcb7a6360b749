#pragma once

#include "ads/AdResult.h"
#include "ads/protocol/Connector.h"

namespace luminar {

/// Uploads one list of the result log, as it is at the call. Each kind of record has an address of its own.
template <class Record>
class ConnectorResults final : public Connector {
public:
    Routine Connect(const std::vector<Record>& results);
};

using ConnectorExecAdResult = ConnectorResults<AdResult::Result>;
using ConnectorExecAdResultMovie = ConnectorResults<AdResult::ResultMovie>;
using ConnectorExecAdResultInterstitial = ConnectorResults<AdResult::ResultInterstitial>;

}  // namespace luminar
