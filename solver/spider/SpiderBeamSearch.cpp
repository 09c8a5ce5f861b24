#include "solver/spider/SpiderBeamSearch.h"

#include <algorithm>

namespace dealgen {
namespace {

// Candidates are ordered by score, then by generation order, through one sortable key.
constexpr std::int64_t kScoreOffset = 1 << 24;

std::uint64_t orderKey(int score, std::size_t index) {
  return static_cast<std::uint64_t>(score + kScoreOffset) << 32 | static_cast<std::uint64_t>(index);
}

}  // namespace

SpiderBeamSearch::SpiderBeamSearch(const SpiderBoard& start, const SpiderWeights& weights, int maxMoves)
    : start_(start), weights_(weights), maxMoves_(maxMoves) {}

std::optional<std::vector<SpiderMove>> SpiderBeamSearch::run(int width, SearchBudget& budget) {
  visited_.clear();
  visited_.insert(start_.hash());
  layer_.assign(1, start_);
  links_.clear();
  for (int depth = 0; depth < maxMoves_ && !layer_.empty(); ++depth) {
    std::optional<std::uint32_t> won;
    if (!expandLayer(budget, won)) return std::nullopt;
    if (won) {
      const Candidate& c = candidates_[*won];
      return pathTo(Link{c.parent, c.move});
    }
    selectLayer(width);
  }
  return std::nullopt;
}

bool SpiderBeamSearch::expandLayer(SearchBudget& budget, std::optional<std::uint32_t>& wonCandidate) {
  candidates_.clear();
  order_.clear();
  for (std::size_t p = 0; p < layer_.size(); ++p) {
    layer_[p].legalMoves(moves_);
    if (!budget.spend(moves_.size())) return false;
    for (const SpiderMove& move : moves_) {
      // Only the chosen few are made into boards (selectLayer); the rest are told by preview.
      const SpiderBoard::Outcome next = layer_[p].preview(move, weights_);
      // Positions seen before are dropped when the layer is chosen (selectLayer): looking each
      // one up here would cost a cache miss per candidate, most of which are never chosen.
      if (next.won) {
        candidates_.push_back(Candidate{next.hash, static_cast<std::uint32_t>(p), move});
        wonCandidate = static_cast<std::uint32_t>(candidates_.size() - 1);
        return true;
      }
      order_.push_back(orderKey(next.score, candidates_.size()));
      candidates_.push_back(Candidate{next.hash, static_cast<std::uint32_t>(p), move});
    }
  }
  return true;
}

void SpiderBeamSearch::selectLayer(int width) {
  std::vector<Link>& links = links_.emplace_back();
  nextLayer_.clear();
  std::size_t sorted = 0;
  for (std::size_t i = 0; i < order_.size() && static_cast<int>(links.size()) < width; ++i) {
    if (i == sorted) {
      // Sort the next slice only: most candidates never need their exact place.
      const std::size_t end = std::min(order_.size(), sorted + 2 * static_cast<std::size_t>(width));
      std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(sorted),
                       order_.begin() + static_cast<std::ptrdiff_t>(end - 1), order_.end());
      std::sort(order_.begin() + static_cast<std::ptrdiff_t>(sorted), order_.begin() + static_cast<std::ptrdiff_t>(end));
      sorted = end;
    }
    const Candidate& c = candidates_[order_[i] & 0xffffffffu];
    if (!visited_.insert(c.hash)) continue;
    links.push_back(Link{c.parent, c.move});
    nextLayer_.push_back(layer_[c.parent]);
    nextLayer_.back().apply(c.move);
  }
  layer_.swap(nextLayer_);
}

std::vector<SpiderMove> SpiderBeamSearch::pathTo(const Link& last) const {
  std::vector<SpiderMove> path{last.move};
  std::uint32_t parent = last.parent;
  for (std::size_t depth = links_.size(); depth-- > 0;) {
    const Link& link = links_[depth][parent];
    path.push_back(link.move);
    parent = link.parent;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace dealgen
