#pragma once

#include "CleanerCore/Scan/ScanReport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

/// Where the bytes of the cleanup candidates sit in the folder tree: each row splits its parent by one path
/// component, and small or surplus branches fold into one "Other" node so that the picture stays readable.
struct StorageFlameGraph {
    /// The card's.
    struct Limits {
        int maxDepth = 5;
        int maxChildrenPerNode = 5;
        /// Nodes below the root.
        int maxRenderedNodes = 32;

        bool operator==(const Limits&) const = default;
    };

    struct Node {
        /// The escaped path components, so that a folder named "__other__" never meets a folded node.
        std::string id;
        /// A path component's bytes; "Other" for a folded node, "Cleanup candidates" for the root.
        std::string name;
        std::vector<std::string> pathComponents;
        int depth = 0;
        /// Stops at the largest value.
        std::int64_t bytes = 0;
        /// A sum of this node reached the largest value.
        bool hasOverflow = false;
        bool isOther = false;
        std::int64_t candidateCount = 0;
        /// More bytes first, then by path.
        std::vector<Node> children;

        bool operator==(const Node&) const = default;
    };

    Node root;
    /// The nodes below the root by depth, depth 1 first, each level in node order across all parents.
    std::vector<std::vector<Node>> levels;
    /// Every node below the root, in pre-order.
    std::vector<Node> nodes;
    std::int64_t totalBytes = 0;
    bool hasOverflow = false;

    /// Paths inside `home` are written from it, so that the account's folder never shows; the home itself is
    /// "Home".
    static StorageFlameGraph make(const ScanReport& report, const FileURL& home, Limits limits);

    static std::string nodeID(const std::vector<std::string>& pathComponents);
    static std::string otherNodeID(const std::vector<std::string>& parentPathComponents);
    static std::vector<std::string> pathComponents(const FileURL& url, const FileURL& home);
    /// More bytes first; on equal bytes, by path.
    static bool isOrderedBefore(const Node& left, const Node& right);

    bool operator==(const StorageFlameGraph&) const = default;
};

/// Where a node's bar lies, as fractions of the graph's width. Children share their parent's span in
/// proportion to their bytes and never reach past its end.
struct StorageFlameGraphPlacement {
    const StorageFlameGraph::Node* node = nullptr;
    double startFraction = 0;
    double widthFraction = 0;
};

/// Of the root's children and all below them, each node directly followed by its descendants. The placements
/// point into `nodes`.
std::vector<StorageFlameGraphPlacement>
flameGraphPlacements(const std::vector<StorageFlameGraph::Node>& nodes);

/// A node's whole share of `total`, rounded half away from zero, 0 to 100.
int flameGraphPercent(std::int64_t bytes, std::int64_t total);

} // namespace korvane
