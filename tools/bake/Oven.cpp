/*
 * Bakes products into an output folder, doing only the work that changed. A ledger in that folder
 * records each product's fingerprint and files; Bake compares it with the new fingerprints, makes
 * missing ingredients in the cache, assembles the stale products from there, then removes leftover
 * files and writes the new ledger. Ingredients and products are each worked on in parallel, and
 * the second stage starts only when the first has ended.
 */
#include "bake/Oven.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "bake/SourceFiles.h"

namespace luminar::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* LEDGER_FILE = ".ledger";

struct LedgerEntry {
    std::string fingerprint;
    std::vector<std::string> files;
};
using Ledger = std::map<std::string, LedgerEntry>;

Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    // Without a ledger every product counts as stale, which is how a first bake runs.
    if (!fs::exists(file)) return ledger;
    for (const auto& row : ParseTable(ReadSource(file))) {
        if (row.size() >= 2) ledger[row[0]] = {row[1], {row.begin() + 2, row.end()}};
    }
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, entry] : ledger) {
        // Fields are parted by tabs and rows by line breaks, so neither may occur in a product
        // name or path.
        text += fmt::format("{}\t{}\t{}\n", name, entry.fingerprint, fmt::join(entry.files, "\t"));
    }
    WriteBaked(file, text);
}

void RemoveLeftovers(const Ledger& before, const Ledger& after, const fs::path& output) {
    // All files still in use are gathered first, because a file may have passed from one product
    // to another and must then stay.
    std::set<std::string> kept;
    for (const auto& [name, entry] : after) kept.insert(entry.files.begin(), entry.files.end());
    for (const auto& [name, entry] : before) {
        for (const std::string& file : entry.files) {
            if (!kept.contains(file)) fs::remove(output / file);
        }
    }
}

std::string WholeFingerprint(const Product& product) {
    Fingerprint whole = product.fingerprint;
    for (const Ingredient& ingredient : product.ingredients) whole.Add(ingredient.fingerprint);
    return whole.Hex();
}

/// Runs every job even when some fail, then throws all their messages together.
template <typename Job, typename Name, typename Work>
void RunInParallel(const std::vector<const Job*>& jobs, unsigned threads, Name Job::* name, Work work) {
    std::atomic<std::size_t> next = 0;
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    const auto worker = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            try {
                work(*jobs[index]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(errorsMutex);
                errors.push_back(fmt::format("{}: {}", jobs[index]->*name, error.what()));
            }
        }
    };
    {
        // The threads join when this block ends, so errors is complete and can be read below
        // without the lock.
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<std::size_t>(threads, jobs.size())) workers.emplace_back(worker);
    }
    if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
}

}  // namespace

// With zero threads no worker would start and the jobs would be skipped without an error, so at
// least one is used.
Oven::Oven(fs::path cache, unsigned threads) : cache(std::move(cache)), threads(std::max(threads, 1u)) {}

std::size_t Oven::Bake(const std::vector<Product>& products, const fs::path& output) const {
    const Ledger before = ReadLedger(output / LEDGER_FILE);
    const auto exists = [&](const std::string& file) { return fs::exists(output / file); };

    Ledger after;
    std::vector<const Product*> stale;
    for (const Product& product : products) {
        // Entries are all added before the threads start. The workers then only look up the map
        // and each fills the entry of its own product, so no lock is needed.
        const auto [entry, added] = after.try_emplace(product.name, LedgerEntry{WholeFingerprint(product), {}});
        if (!added) throw std::runtime_error("two sources make " + product.name);
        const auto old = before.find(product.name);
        // An equal fingerprint is not enough: a product whose output file was deleted is baked
        // again.
        if (old != before.end() && old->second.fingerprint == entry->second.fingerprint &&
            std::ranges::all_of(old->second.files, exists)) {
            entry->second = old->second;
        } else {
            stale.push_back(&product);
        }
    }

    FillCache(stale);
    RunInParallel(stale, threads, &Product::name, [&](const Product& product) {
        for (const BakedFile& file : Assemble(product)) {
            WriteBaked(output / file.path, file.bytes);
            after.at(product.name).files.push_back(file.path);
        }
    });
    // A failure above throws before this point, so the old ledger stays and the failed products
    // are stale again in the next run.
    RemoveLeftovers(before, after, output);
    WriteLedger(output / LEDGER_FILE, after);
    return stale.size();
}

std::vector<BakedFile> Oven::Make(const Product& product) const {
    FillCache({&product});
    return Assemble(product);
}

void Oven::FillCache(const std::vector<const Product*>& products) const {
    std::vector<const Ingredient*> missing;
    std::set<fs::path> seen;
    for (const Product* product : products) {
        for (const Ingredient& ingredient : product->ingredients) {
            const fs::path file = CacheFile(ingredient);
            // Ingredients with the same fingerprint share a cache file; listing it once keeps two
            // threads from writing it together.
            if (seen.insert(file).second && !fs::exists(file)) missing.push_back(&ingredient);
        }
    }
    RunInParallel(missing, threads, &Ingredient::label,
                  [&](const Ingredient& ingredient) { WriteBaked(CacheFile(ingredient), ingredient.make()); });
}

std::vector<BakedFile> Oven::Assemble(const Product& product) const {
    std::vector<std::string> made;
    for (const Ingredient& ingredient : product.ingredients) made.push_back(ReadSource(CacheFile(ingredient)));
    return product.assemble(made);
}

// The name is the fingerprint, so a changed ingredient gets a new file and an old one is not
// mistaken for it.
fs::path Oven::CacheFile(const Ingredient& ingredient) const {
    return cache / ingredient.fingerprint.Hex();
}

}  // namespace luminar::bake
