#include "KorvaneUI/State/Insights/StorageFlameGraph.h"
#include "Support/Qt/QtTesting.h"

#include <limits>

namespace korvane::testing {
namespace {

using Graph = StorageFlameGraph;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const FileURL home("/home/ann");
constexpr Graph::Limits cardLimits{5, 5, 32};

struct Item {
    std::string path;
    std::int64_t bytes;
};

Graph graphOf(std::initializer_list<Item> items, Graph::Limits limits = cardLimits) {
    ScanReport report;
    for (const Item& item : items)
        report.candidates.push_back(
            {.id = item.path, .url = FileURL("/home/ann/" + item.path), .sizeBytes = item.bytes});
    return Graph::make(report, home, limits);
}

std::vector<std::string> names(const std::vector<Graph::Node>& nodes) {
    std::vector<std::string> result;
    for (const auto& node : nodes)
        result.push_back(node.name);
    return result;
}

TEST(StorageFlameGraph, PathsAreWrittenFromTheHomeAndNeverShowTheAccount) {
    EXPECT_THAT(Graph::pathComponents(FileURL("/home/ann/.cache/pip/x"), home),
                ElementsAre(".cache", "pip", "x"));
    EXPECT_THAT(Graph::pathComponents(home, home), ElementsAre("Home"));
    EXPECT_THAT(Graph::pathComponents(FileURL("/home/annex/y"), home), ElementsAre("home", "annex", "y"));
    EXPECT_THAT(Graph::pathComponents(FileURL("/srv/cache"), home), ElementsAre("srv", "cache"));

    ScanReport report;
    report.candidates.push_back({.id = "h", .url = home, .sizeBytes = 5});
    EXPECT_THAT(names(Graph::make(report, home, cardLimits).nodes), ElementsAre("Home"));
}

TEST(StorageFlameGraph, AnEmptyReportOrOnlyEmptyCandidatesGiveABareRoot) {
    for (const Graph& graph : {graphOf({}), graphOf({{"a/x", 0}, {"b/y", -4}})}) {
        EXPECT_EQ(graph.root.name, "Cleanup candidates");
        EXPECT_EQ(graph.root.id, "root");
        EXPECT_EQ(graph.totalBytes, 0);
        EXPECT_EQ(graph.root.candidateCount, 0);
        EXPECT_THAT(graph.nodes, IsEmpty());
        EXPECT_THAT(graph.levels, IsEmpty());
    }
}

TEST(StorageFlameGraph, CandidatesUnderOneFolderShareItsNode) {
    const Graph graph = graphOf({{".cache/a", 10}, {".cache/b", 30}, {"Logs/c", 30}});
    ASSERT_EQ(graph.root.children.size(), 2U);
    const Graph::Node& cache = graph.root.children[0];
    EXPECT_EQ(cache.name, ".cache");
    EXPECT_EQ(cache.bytes, 40);
    EXPECT_EQ(cache.candidateCount, 2);
    EXPECT_THAT(names(cache.children), ElementsAre("b", "a"));
    EXPECT_EQ(graph.totalBytes, 70);
    // Equal bytes order by path; levels order across parents.
    EXPECT_THAT(names(graph.levels[1]), ElementsAre("b", "c", "a"));
    EXPECT_THAT(names(graph.nodes), ElementsAre(".cache", "b", "a", "Logs", "c"));
}

TEST(StorageFlameGraph, SurplusSiblingsFoldIntoOneOtherNode) {
    const Graph graph = graphOf({{"a", 70},
                                 {"b", 60},
                                 {"c", 50},
                                 {"d", 40},
                                 {"e", 30},
                                 {"f", 20},
                                 {"g", 10},
                                 {"n/1", 7},
                                 {"n/2", 6},
                                 {"n/3", 5},
                                 {"n/4", 4},
                                 {"n/5", 3},
                                 {"n/6", 2}});
    EXPECT_THAT(names(graph.root.children), ElementsAre("a", "b", "Other", "c", "d", "e"));
    const Graph::Node& other = graph.root.children[2];
    EXPECT_TRUE(other.isOther);
    EXPECT_EQ(other.id, "__other__");
    EXPECT_EQ(other.bytes, 20 + 10 + 27);
    EXPECT_EQ(other.candidateCount, 8);
    EXPECT_THAT(other.children, IsEmpty());

    const Graph nested = graphOf({{"n/1", 7}, {"n/2", 6}, {"n/3", 5}, {"n/4", 4}, {"n/5", 3}, {"n/6", 2}});
    EXPECT_EQ(nested.root.children[0].children.back().id, "n/__other__");
    EXPECT_THAT(nested.root.children[0].children.back().pathComponents, ElementsAre("n", "Other"));
}

// The largest branch used to spend every node on itself, and was then folded away with its siblings.
TEST(StorageFlameGraph, TheLargestBranchKeepsItsBarBesideASmallSibling) {
    ScanReport report;
    for (int folder = 1; folder <= 6; ++folder)
        for (int item = 1; item <= 5; ++item) {
            const std::string path =
                "/home/ann/a/p" + std::to_string(folder) + "/q" + std::to_string(item) + "/r";
            report.candidates.push_back({.id = path, .url = FileURL(path), .sizeBytes = 1000});
        }
    report.candidates.push_back({.id = "b", .url = FileURL("/home/ann/b/tiny"), .sizeBytes = 1});
    const Graph graph = Graph::make(report, home, cardLimits);

    EXPECT_THAT(names(graph.root.children), ElementsAre("a", "b"));
    EXPECT_FALSE(graph.root.children[0].isOther);
    EXPECT_EQ(graph.root.children[0].bytes, 30'000);
    EXPECT_LE(graph.nodes.size(), 32U);
    EXPECT_EQ(graph.totalBytes, 30'001);
}

TEST(StorageFlameGraph, TheBudgetAndTheDepthBoundTheTree) {
    ScanReport report;
    for (int index = 0; index < 200; ++index) {
        const std::string path = "/home/ann/" + std::to_string(index % 7) + "/" + std::to_string(index % 11) +
                                 "/" + std::to_string(index) + "/d/e/f/g";
        report.candidates.push_back({.id = path, .url = FileURL(path), .sizeBytes = index + 1});
    }
    const Graph graph = Graph::make(report, home, cardLimits);
    EXPECT_LE(graph.nodes.size(), 32U);
    for (const Graph::Node& node : graph.nodes)
        EXPECT_LE(node.depth, 5);
    EXPECT_EQ(graph.root.candidateCount, 200);

    // With one node to spend at the overflow, the Other node takes it; with none, it takes the last kept
    // child's place.
    const Graph one = graphOf({{"a", 9}, {"b", 8}, {"c", 7}}, {5, 2, 3});
    EXPECT_THAT(names(one.root.children), ElementsAre("a", "b", "Other"));
    const Graph none = graphOf({{"a", 9}, {"b", 8}, {"c", 7}}, {5, 5, 2});
    EXPECT_THAT(names(none.root.children), ElementsAre("Other", "a"));
    EXPECT_EQ(none.root.children[0].bytes, 15);
}

TEST(StorageFlameGraph, IdsEscapeTheirComponents) {
    EXPECT_EQ(Graph::nodeID({}), "root");
    EXPECT_EQ(Graph::nodeID({"a/b", "50%", "__other__"}), "a%2Fb/50%25/%5F%5Fother%5F%5F");
    EXPECT_EQ(Graph::nodeID({"%2F"}), "%252F");
    EXPECT_EQ(Graph::otherNodeID({}), "__other__");
    EXPECT_EQ(Graph::otherNodeID({"x"}), "x/__other__");
}

TEST(StorageFlameGraph, SumsStopAtTheLargestValueAndSaySo) {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    const Graph graph = graphOf({{"a/x", largest}, {"a/y", 5}, {"b", 1}});
    EXPECT_TRUE(graph.hasOverflow);
    EXPECT_EQ(graph.totalBytes, largest);
    EXPECT_TRUE(graph.root.children[0].hasOverflow);
    EXPECT_FALSE(graph.root.children[1].hasOverflow);
}

TEST(StorageFlameGraph, PlacementsShareTheParentsSpanAndNeverPassItsEnd) {
    Graph::Node parent{.id = "p", .name = "p", .depth = 1, .bytes = 100};
    parent.children = {{.id = "p/a", .depth = 2, .bytes = 30}, {.id = "p/b", .depth = 2, .bytes = 20}};
    Graph::Node over{.id = "o", .depth = 1, .bytes = 100};
    over.children = {{.id = "o/a", .depth = 2, .bytes = 150}, {.id = "o/b", .depth = 2, .bytes = 50}};
    Graph::Node empty{.id = "z", .depth = 1, .bytes = 0};
    empty.children = {{.id = "z/a", .depth = 2, .bytes = 0}};

    const std::vector<Graph::Node> nodes{parent, over, empty};
    const auto placements = flameGraphPlacements(nodes);
    std::vector<std::tuple<std::string, double, double>> seen;
    for (const auto& placement : placements)
        seen.emplace_back(placement.node->id, placement.startFraction, placement.widthFraction);
    EXPECT_THAT(seen, ElementsAre(std::tuple("p", 0.0, 0.5), std::tuple("p/a", 0.0, 0.15),
                                  std::tuple("p/b", 0.15, 0.1), std::tuple("o", 0.5, 0.5),
                                  std::tuple("o/a", 0.5, 0.375), std::tuple("o/b", 0.875, 0.125),
                                  std::tuple("z", 1.0, 0.0)));
}

TEST(StorageFlameGraph, TheSpokenShareIsAWholePercent) {
    EXPECT_EQ(flameGraphPercent(5, 0), 0);
    EXPECT_EQ(flameGraphPercent(125, 1000), 13);
    EXPECT_EQ(flameGraphPercent(1000, 1000), 100);
    EXPECT_EQ(flameGraphPercent(-5, 1000), 0);
}

} // namespace
} // namespace korvane::testing
