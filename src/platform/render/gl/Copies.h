#pragma once

#include <map>
#include <memory>

namespace luminar::gl {

/// The graphics card's copies of shared things. Each is made on first use and goes some time after its source.
template <class Source, class Copy>
class Copies final {
public:
    Copy& Of(const std::shared_ptr<const Source>& source) { return copies.try_emplace(source, *source).first->second; }

    void DropOrphans() {
        std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Source>, Copy, std::owner_less<>> copies;
};

}  // namespace luminar::gl
