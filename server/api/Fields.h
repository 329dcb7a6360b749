#pragma once

#include <climits>
#include <string>
#include <vector>

#include "server/api/ResponseCode.h"
#include "server/http/Form.h"

namespace luminar::server {

/// The values that a numeric field may have, both ends included.
struct Range {
    int least = INT_MIN;
    int most = INT_MAX;
};

/// A request's form, read with suspicion: a field that is missing or not what it should be refuses the request.
class Fields final {
public:
    explicit Fields(const Request& request);

    bool Has(std::string_view name) const { return form.Find(name) != nullptr; }

    const std::string& Text(std::string_view name) const;
    std::string OptionalText(std::string_view name) const;

    int Int(std::string_view name, Range range = {}) const;
    /// 0 when it is missing.
    int OptionalInt(std::string_view name, Range range = {}) const;

    /// The items between commas; none when the field is missing or empty.
    std::vector<std::string> List(std::string_view name) const;
    std::vector<int> IntList(std::string_view name, Range range = {}) const;

    /// Equal for two requests exactly when their whole forms are.
    std::string Fingerprint() const;

    static int ToInt(std::string_view text, Range range = {});

private:
    Form form;
};

}  // namespace luminar::server
