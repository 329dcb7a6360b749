/*
 * Turns positions into lists of table entries and solves for the entry values whose sums come
 * closest to the samples' discs. Representatives is built once and joins each entry with its
 * mirror image under the lower index. Sample::Of stores the joined indices, FitTables solves for
 * those, and its last loop copies the results back to both entries of a pair. Sums over the
 * samples go through Gather, which splits the work by way of RunJobs.
 */
#include "tools/lab/Regression.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/Board.h"
#include "engine/CoordinatesTransformer.h"
#include "engine/Evaluator.h"
#include "tools/lab/Games.h"

namespace luminar::lab {

namespace {

using Vector = std::vector<double>;

constexpr int ITERATIONS = 120;
/// The samples are summed in this many slices however many threads there are, so that the rounding is the same.
constexpr int SLICES = 24;

/// The weight that each square of a pattern has in the pattern's mirror image; empty if it has none.
std::vector<int> MirrorWeights(int id) {
    std::vector<int> squares;
    // Whatever is not a square is left out, so the square at position i of this list stands for
    // the digit worth 3^i.
    std::ranges::copy_if(PATTERN_SQUARES[id], std::back_inserter(squares), Board::IsSquare);
    for (int quarters = 0; quarters < 4; ++quarters) {
        std::vector<int> image;
        for (int pos : squares)
            image.push_back(CoordinatesTransformer::RotatePoint(CoordinatesTransformer::MirrorPoint(pos), quarters));
        // An image with the same squares in the same order has nothing to join, and one that
        // covers other squares cannot be worked out from this pattern's index.
        if (image == squares || !std::ranges::is_permutation(image, squares)) continue;
        std::vector<int> weights;
        for (int pos : image)
            weights.push_back(
                static_cast<int>(std::lround(std::pow(3, std::ranges::find(squares, pos) - squares.begin()))));
        return weights;
    }
    return {};
}

/// For every table entry, the lower of itself and its mirror image.
const std::vector<std::uint16_t>& Representatives() {
    static const auto table = [] {
        // Entry numbers are kept in 16 bits here and in Sample, so NUM_EVAL must not exceed 65536.
        std::vector<std::uint16_t> entries(Evaluator::NUM_EVAL);
        std::iota(entries.begin(), entries.end(), 0);
        for (int id = 0; id < NUM_PATTERN_ID; ++id) {
            const Evaluator::Pattern family = Evaluator::FamilyOf(id);
            const std::vector<int> weights = MirrorWeights(id);
            if (weights.empty()) continue;
            for (int index = 0; index < Evaluator::PATTERN_SIZE[static_cast<int>(family)]; ++index) {
                int image = 0;
                // Takes the base 3 digits of index from the lowest up and gives each its mirrored
                // weight. For three squares with weights 9, 3, 1, index 5 has the digits 2, 1, 0
                // and becomes 2 * 9 + 1 * 3 = 21; index 21 leads back to 5, so both are stored as
                // 5.
                for (int rest = index; int weight : weights) image += weight * (std::exchange(rest, rest / 3) % 3);
                entries[Evaluator::TableStart(family) + index] = Evaluator::TableStart(family) + std::min(index, image);
            }
        }
        return entries;
    }();
    return table;
}

/// For each entry, the sum of `amount` over the samples that use it.
template <class Amount>
Vector Gather(std::span<const Sample> samples, int threads, Amount amount) {
    // Each slice adds into a vector of its own, so the threads need no lock, and the vectors are
    // then added in a fixed order. With 50 samples, slice 0 takes samples 0 and 1, and slice 11
    // takes 22 to 24.
    std::vector<Vector> sums(SLICES, Vector(Evaluator::NUM_EVAL));
    Random unused(0);
    RunJobs(SLICES, threads, unused, [&](int slice, Random&) {
        for (std::size_t i = samples.size() * slice / SLICES; i < samples.size() * (slice + 1) / SLICES; ++i) {
            const double value = amount(samples[i]);
            for (int entry : samples[i].entries) sums[slice][entry] += value;
        }
    });
    for (int slice = 1; slice < SLICES; ++slice)
        std::ranges::transform(sums[0], sums[slice], sums[0].begin(), std::plus());
    return sums[0];
}

double Dot(const Vector& a, const Vector& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

}  // namespace

Sample Sample::Of(const Board& board) {
    Board view;
    view.SetAi(AIType::PATTERN);
    board.Copy(view);
    // The tables are learned for black to move only, so a position with white to move is turned
    // round first. The caller has to fill in discs, which stays 0 here.
    if (view.currentColor == GridState::WHITE) view.Reverse();

    Sample sample;
    for (int id = 0; id < NUM_PATTERN_ID; ++id) {
        sample.entries[id] = Representatives()[Evaluator::TableStart(Evaluator::FamilyOf(id)) + view.GetPattern(id)];
    }
    sample.entries.back() = Evaluator::TableStart(Evaluator::Pattern::PARITY) + view.GetDiskNum(GridState::EMPTY) % 2;
    return sample;
}

// Conjugate gradients on the normal equations, each entry's step scaled by how often it occurs.
std::vector<std::int32_t> FitTables(std::span<const Sample> samples, double caution, int threads) {
    const Vector uses = Gather(samples, threads, [](const Sample&) { return 1.0; });
    // While the weights are all 0, the residual is just the discs summed for each entry. From here
    // on the two must change by the same step, or the residual no longer belongs to the weights.
    Vector residual = Gather(samples, threads, [](const Sample& sample) { return sample.discs; });
    Vector weights(uses.size()), direction(uses.size()), scaled(uses.size());

    double lastError = 1;
    for (int iteration = 0; iteration < ITERATIONS; ++iteration) {
        // With caution 60, an entry used 40 times whose discs add up to 200 starts at 200 / (40 +
        // 60) = 2 rather than 5. Caution must be above 0, since unused entries would otherwise
        // divide 0 by 0.
        for (std::size_t i = 0; i < uses.size(); ++i) scaled[i] = residual[i] / (uses[i] + caution);
        const double error = Dot(residual, scaled);
        // Nothing is left to correct, as happens with no samples; going on would make step 0 / 0.
        if (error == 0) break;
        for (std::size_t i = 0; i < uses.size(); ++i) direction[i] = scaled[i] + error / lastError * direction[i];
        lastError = error;

        Vector effect = Gather(samples, threads, [&](const Sample& sample) {
            double sum = 0;
            for (int entry : sample.entries) sum += direction[entry];
            return sum;
        });
        for (std::size_t i = 0; i < uses.size(); ++i) effect[i] += caution * direction[i];
        const double step = error / Dot(direction, effect);
        for (std::size_t i = 0; i < uses.size(); ++i) {
            weights[i] += step * direction[i];
            residual[i] -= step * effect[i];
        }
    }

    std::vector<std::int32_t> tables;
    // Joined entries read the same weight, and an entry that no sample used gets 0.
    for (int entry : Representatives())
        tables.push_back(static_cast<std::int32_t>(std::lround(weights[entry] * Evaluator::PATTERN_DISK_VALUE)));
    return tables;
}

}  // namespace luminar::lab
