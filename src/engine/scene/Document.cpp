/*
 * Parses YAML into trees of nodes that remember their file and line, so that errors can point at
 * the source. The parser sends events to TreeBuilder, which keeps the unfinished lists and maps on
 * a stack; a finished node goes through Add into the container on top, or becomes the document
 * when the stack is empty. LoadDocuments does this for several files on a few threads. Syntax
 * errors and broken rules both leave through Node::Fail as an AssetError.
 */
#include "engine/scene/Document.h"

#include "engine/Assets.h"

#include <algorithm>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace engine {

namespace {

// Builds the tree of nodes from the parser's events.
class TreeBuilder final : public YAML::EventHandler {
public:
    // The nodes share one copy of the file name. The document starts as null, which is what an
    // empty input yields.
    explicit TreeBuilder(std::string fileName)
        : file(std::make_shared<const std::string>(std::move(fileName)))
        , document(MakeNode(Node::Kind::Null, YAML::Mark{}))
    {
    }

    Node TakeDocument() { return std::move(document); }
    Node MakeNode(Node::Kind kind, const YAML::Mark& mark) const
    {
        Node node;
        node.Type = kind;
        node.File = file;
        // The parser counts lines from 0, people from 1.
        node.Line = mark.line + 1;
        return node;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        Add(MakeNode(Node::Kind::Null, mark), anchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& value) override
    {
        Node node = MakeNode(Node::Kind::Scalar, mark);
        node.Value = value;
        Add(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const auto found = anchored.find(anchor);
        // A container gets its anchor only when it closes, so an alias inside the very container
        // it names is not found.
        if (found == anchored.end())
            MakeNode(Node::Kind::Null, mark).Fail("a value cannot contain itself");
        // Aliases of aliases can grow a few lines into more than memory holds.
        copiedNodes += Count(found->second);
        // Counts the nodes as copied, nested ones included: an alias to a list of ten scalars adds
        // 11, and one to a list of ten such lists adds 111.
        if (copiedNodes > MaxCopiedNodes)
            MakeNode(Node::Kind::Null, mark).Fail("too many aliases");
        Add(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Open(MakeNode(Node::Kind::List, mark), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Open(MakeNode(Node::Kind::Map, mark), anchor);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    static constexpr std::size_t MaxCopiedNodes = 100'000;
    // Count and other walks over the tree call themselves once per level, so this also bounds
    // their use of the stack.
    static constexpr std::size_t MaxDepth = 100;

    struct Container {
        Node Content;
        YAML::anchor_t Anchor;
        // In a map, the key that has been read and still waits for its value.
        std::optional<Node> PendingKey;
    };

    static std::size_t Count(const Node& node)
    {
        std::size_t count = 1;
        for (const Node& item : node.Items)
            count += Count(item);
        return count;
    }

    void Open(Node node, YAML::anchor_t anchor)
    {
        if (open.size() == MaxDepth)
            node.Fail("nested too deeply");
        open.push_back({std::move(node), anchor, std::nullopt});
    }

    void Close()
    {
        // Taken off the stack first, so that Add sees the parent on top and not the container
        // itself.
        Container closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.Content), closed.Anchor);
    }

    void Add(Node node, YAML::anchor_t anchor)
    {
        // Stored before the node gets its key, so that an alias takes the key of the place where
        // it is used.
        if (anchor != YAML::NullAnchor)
            anchored[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }

        Container& container = open.back();
        if (container.Content.IsList()) {
            container.Content.Items.push_back(std::move(node));
        } else if (container.PendingKey) {
            // The node also takes the key's line, so a message about a map points at its name and
            // not at its first entry.
            node.Key = std::move(container.PendingKey->Value);
            node.Line = container.PendingKey->Line;
            container.PendingKey.reset();
            if (container.Content.Find(node.Key))
                node.Fail("the key stands twice");
            container.Content.Items.push_back(std::move(node));
        } else if (node.IsScalar()) {
            // Keys and values arrive in turn, so a node with no key waiting is itself a key.
            container.PendingKey = std::move(node);
        } else {
            node.Fail("a key must be plain text");
        }
    }

    std::shared_ptr<const std::string> file;
    Node document;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Node> anchored;
    std::size_t copiedNodes = 0;
};

} // namespace

const Node* Node::Find(std::string_view key) const
{
    const auto found = std::ranges::find(Items, key, &Node::Key);
    // List elements can carry keys too, such as "Boosters[0]", so a match counts only in a map.
    return IsMap() && found != Items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view key)
{
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

void Node::Fail(std::string_view reason, int lineOffset) const
{
    // Gives text such as "menu.yaml:12: Width: reason"; a node without a key leaves out the name
    // and its colon.
    throw AssetError(
        fmt::format("{}:{}: {}{}{}", File ? *File : "scene", Line + lineOffset, Key, Key.empty() ? "" : ": ", reason));
}

Node ParseDocument(std::string_view yaml, std::string fileName)
{
    TreeBuilder builder{std::move(fileName)};
    std::istringstream stream{std::string{yaml}};
    try {
        // Reads just the first document of the stream.
        YAML::Parser{stream}.HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.MakeNode(Node::Kind::Null, error.mark).Fail(error.msg);
    }
    return builder.TakeDocument();
}

Node LoadDocument(const std::filesystem::path& file)
{
    return ParseDocument(ReadFile(file), file.string());
}

std::vector<Node> LoadDocuments(std::span<const std::filesystem::path> files)
{
    constexpr unsigned MaxThreads = 4;
    // The thread count may be reported as 0 when it is unknown; the clamp makes that 1, since the
    // loops below step by it.
    const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads);

    // Full size from the start, so the workers write to separate elements without a lock and the
    // results keep the order of the files.
    std::vector<Node> documents(files.size());
    std::vector<std::future<void>> workers;
    for (std::size_t first = 0; first < std::min(threads, files.size()); ++first) {
        workers.push_back(std::async(std::launch::async, [&, first] {
            // With 4 threads and 10 files, worker 1 takes files 1, 5 and 9.
            for (std::size_t i = first; i < files.size(); i += threads)
                documents[i] = LoadDocument(files[i]);
        }));
    }
    for (auto& worker : workers)
        worker.get();
    return documents;
}

} // namespace engine
