#include "KorvaneUI/State/Insights/StorageFlameGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace korvane {
namespace {

using Node = StorageFlameGraph::Node;

constexpr std::string_view otherComponent = "__other__";

/// True when the sum stopped at the largest value.
bool addSaturating(std::int64_t& sum, std::int64_t amount) {
    if (!__builtin_add_overflow(sum, amount, &sum))
        return false;
    sum = std::numeric_limits<std::int64_t>::max();
    return true;
}

struct MutableNode {
    std::string name;
    std::vector<std::string> pathComponents;
    std::int64_t bytes = 0;
    bool hasOverflow = false;
    std::int64_t candidateCount = 0;
    std::map<std::string, std::unique_ptr<MutableNode>> children;

    void add(std::int64_t size) {
        hasOverflow = addSaturating(bytes, size) || hasOverflow;
        ++candidateCount;
    }
};

std::string escaped(const std::string& component) {
    if (component == otherComponent)
        return "%5F%5Fother%5F%5F";
    std::string text;
    for (const char character : component) {
        if (character == '%')
            text += "%25";
        else if (character == '/')
            text += "%2F";
        else
            text += character;
    }
    return text;
}

Node frozen(const MutableNode& node, int depth, std::vector<Node> children) {
    return {.id = StorageFlameGraph::nodeID(node.pathComponents),
            .name = node.name,
            .pathComponents = node.pathComponents,
            .depth = depth,
            .bytes = node.bytes,
            .hasOverflow = node.hasOverflow,
            .isOther = false,
            .candidateCount = node.candidateCount,
            .children = std::move(children)};
}

class Builder {
public:
    explicit Builder(StorageFlameGraph::Limits limits) : limits_(limits) {}

    std::vector<Node> freezeChildren(const MutableNode& node, int depth, int& budget) const {
        if (depth > limits_.maxDepth || budget < 1)
            return {};
        std::vector<const MutableNode*> order;
        for (const auto& [name, child] : node.children)
            order.push_back(child.get());
        std::ranges::sort(order, [](const MutableNode* left, const MutableNode* right) {
            if (left->bytes != right->bytes)
                return left->bytes > right->bytes;
            return left->pathComponents < right->pathComponents;
        });

        std::vector<Node> kept;
        std::vector<const MutableNode*> overflow;
        for (std::size_t index = 0; index < order.size(); ++index) {
            const MutableNode& child = *order[index];
            if (!overflow.empty() || std::ssize(kept) >= limits_.maxChildrenPerNode || budget < 1) {
                overflow.push_back(&child);
                continue;
            }
            --budget;
            // A branch that spent every node would leave its later siblings, and then itself, to be folded
            // away: one is kept back for them.
            const int reserve = index + 1 < order.size() && budget > 0 ? 1 : 0;
            budget -= reserve;
            std::vector<Node> grandchildren = freezeChildren(child, depth + 1, budget);
            budget += reserve;
            kept.push_back(frozen(child, depth, std::move(grandchildren)));
        }

        if (!overflow.empty()) {
            Node other{.id = StorageFlameGraph::otherNodeID(node.pathComponents),
                       .name = "Other",
                       .pathComponents = node.pathComponents,
                       .depth = depth,
                       .isOther = true};
            other.pathComponents.emplace_back("Other");
            const auto fold = [&other](std::int64_t bytes, bool hasOverflow, std::int64_t count) {
                other.hasOverflow = addSaturating(other.bytes, bytes) || hasOverflow || other.hasOverflow;
                other.candidateCount += count;
            };
            bool addsOther = true;
            if (budget >= 1) {
                --budget;
            } else if (kept.empty()) {
                addsOther = false;
            } else {
                const Node last = std::move(kept.back());
                kept.pop_back();
                fold(last.bytes, last.hasOverflow, last.candidateCount);
            }
            if (addsOther) {
                for (const MutableNode* child : overflow)
                    fold(child->bytes, child->hasOverflow, child->candidateCount);
                kept.push_back(std::move(other));
            }
        }
        std::ranges::sort(kept, &StorageFlameGraph::isOrderedBefore);
        return kept;
    }

private:
    StorageFlameGraph::Limits limits_;
};

void flatten(const std::vector<Node>& nodes, std::vector<Node>& into) {
    for (const Node& node : nodes) {
        Node copy = node;
        into.push_back(std::move(copy));
        flatten(node.children, into);
    }
}

void appendPlacements(const std::vector<Node>& nodes, double start, double width, double parentBytes,
                      std::vector<StorageFlameGraphPlacement>& placements) {
    if (nodes.empty())
        return;
    double sum = 0;
    for (const Node& node : nodes)
        sum += static_cast<double>(node.bytes);
    const double denominator = std::max(parentBytes, sum);
    if (!(denominator > 0))
        return;
    double cursor = start;
    const double end = start + width;
    for (const Node& node : nodes) {
        const double share =
            std::min(static_cast<double>(node.bytes) / denominator * width, std::max(end - cursor, 0.0));
        placements.push_back({&node, cursor, share});
        appendPlacements(node.children, cursor, share, static_cast<double>(node.bytes), placements);
        cursor += share;
    }
}

} // namespace

std::string StorageFlameGraph::nodeID(const std::vector<std::string>& pathComponents) {
    if (pathComponents.empty())
        return "root";
    std::string id;
    for (const std::string& component : pathComponents)
        id += (id.empty() ? "" : "/") + escaped(component);
    return id;
}

std::string StorageFlameGraph::otherNodeID(const std::vector<std::string>& parentPathComponents) {
    if (parentPathComponents.empty())
        return std::string(otherComponent);
    return nodeID(parentPathComponents) + "/" + std::string(otherComponent);
}

std::vector<std::string> StorageFlameGraph::pathComponents(const FileURL& url, const FileURL& home) {
    if (!home.isFileSystemRoot() && url.isAtOrInside(home)) {
        if (url == home)
            return {"Home"};
        const FileURL relative("/" + url.relativePath(home));
        std::vector<std::string> components;
        for (const std::string_view component : relative.components())
            if (!component.empty() && component != "/")
                components.emplace_back(component);
        return components;
    }
    std::vector<std::string> components;
    for (const std::string_view component : url.components())
        if (!component.empty() && component != "/")
            components.emplace_back(component);
    return components;
}

bool StorageFlameGraph::isOrderedBefore(const Node& left, const Node& right) {
    if (left.bytes != right.bytes)
        return left.bytes > right.bytes;
    return left.pathComponents < right.pathComponents;
}

StorageFlameGraph StorageFlameGraph::make(const ScanReport& report, const FileURL& home, Limits limits) {
    MutableNode root{.name = "Cleanup candidates"};
    for (const CleanupCandidate& candidate : report.candidates) {
        if (candidate.sizeBytes <= 0)
            continue;
        const std::vector<std::string> components = pathComponents(candidate.url, home);
        if (components.empty())
            continue;
        root.add(candidate.sizeBytes);
        MutableNode* current = &root;
        for (const std::string& component : components) {
            auto& child = current->children[component];
            if (!child) {
                child = std::make_unique<MutableNode>();
                child->name = component;
                child->pathComponents = current->pathComponents;
                child->pathComponents.push_back(component);
            }
            child->add(candidate.sizeBytes);
            current = child.get();
        }
    }

    int budget = limits.maxRenderedNodes;
    StorageFlameGraph graph;
    graph.root = frozen(root, 0, Builder(limits).freezeChildren(root, 1, budget));
    flatten(graph.root.children, graph.nodes);
    for (const Node& node : graph.nodes) {
        const auto level = static_cast<std::size_t>(node.depth - 1);
        if (graph.levels.size() <= level)
            graph.levels.resize(level + 1);
        Node copy = node;
        graph.levels[level].push_back(std::move(copy));
    }
    for (auto& level : graph.levels)
        std::ranges::stable_sort(level, &StorageFlameGraph::isOrderedBefore);
    graph.totalBytes = root.bytes;
    graph.hasOverflow = root.hasOverflow;
    return graph;
}

std::vector<StorageFlameGraphPlacement>
flameGraphPlacements(const std::vector<StorageFlameGraph::Node>& nodes) {
    double sum = 0;
    for (const auto& node : nodes)
        sum += static_cast<double>(node.bytes);
    std::vector<StorageFlameGraphPlacement> placements;
    appendPlacements(nodes, 0, 1, sum, placements);
    return placements;
}

int flameGraphPercent(std::int64_t bytes, std::int64_t total) {
    if (total <= 0)
        return 0;
    const double percent = static_cast<double>(bytes) / static_cast<double>(total) * 100;
    if (!std::isfinite(percent))
        return 0;
    return static_cast<int>(std::clamp(std::round(percent), 0.0, 100.0));
}

} // namespace korvane
