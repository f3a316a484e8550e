/*
 * Scans a document once from front to back, taking in turn the text before a tag and the tag
 * itself, and returns at the first fault. Start tags are added to a list of elements and, unless
 * self-closing, to a stack of open ones that end tags must match from the top. The small helpers
 * share a position that readName and skipSpace move forward, so their order of calls matters.
 */
#include "exchange/map/xml_check.h"

#include <cctype>

namespace {

bool isNameChar(char c)
{
    // The cast matters for bytes above 127: where char is signed they are negative, which isalnum
    // does not accept.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.';
}

// Every '&' starts one of the predefined or a numeric reference.
bool validReferences(std::string_view text)
{
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos)
            return false;
        const std::string_view name = text.substr(at + 1, end - at - 1);
        const bool named = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        // Needs at least one digit after the '#' and takes decimal digits only: "#233" passes,
        // while "#" and "#xE9" do not.
        const bool numeric =
            name.size() >= 2 && name[0] == '#' && name.find_first_not_of("0123456789", 1) == std::string_view::npos;
        if (!named && !numeric)
            return false;
    }
    return true;
}

// Reads a name at text[at]; empty when none.
std::string_view readName(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    return text.substr(start, at - start);
}

void skipSpace(std::string_view text, std::size_t& at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
}

// The attributes of a start tag's inside (after its name): name="value" pairs. False when malformed.
bool validAttributes(std::string_view inside)
{
    std::size_t at = 0;
    while (true) {
        skipSpace(inside, at);
        if (at == inside.size())
            return true;
        // The order counts: readName moves the position past the name, and each bound is tested
        // before the character there is read. For id="home" the '=' is at 2, the value starts at 4
        // and the next round at 9.
        if (readName(inside, at).empty() || at >= inside.size() || inside[at] != '=' || at + 1 >= inside.size() ||
            inside[at + 1] != '"')
            return false;
        const std::size_t end = inside.find('"', at + 2);
        if (end == std::string_view::npos)
            return false;
        const std::string_view value = inside.substr(at + 2, end - at - 2);
        if (value.find('<') != std::string_view::npos || !validReferences(value))
            return false;
        at = end + 1;
    }
}

} // namespace

std::string xmlFault(std::string_view document, std::vector<XmlElement>* elements)
{
    std::vector<std::size_t> open; // indexes into found
    std::vector<XmlElement> found;
    std::size_t at = 0;
    if (document.starts_with("<?xml"))
        at = document.find("?>") + 2;
    bool rootSeen = false;
    while (at < document.size()) {
        const std::size_t tagStart = document.find('<', at);
        // With no tag left, the length reaches past the end and substr cuts it, so text after the
        // last tag is still checked before the loop ends.
        const std::string_view text = document.substr(at, tagStart - at);
        if (!validReferences(text))
            return "bad reference in text near " + std::to_string(at);
        if (open.empty() && text.find_first_not_of(" \n\r\t") != std::string_view::npos)
            return "text outside the root element";
        if (!open.empty() && found[open.back()].name == "title")
            found[open.back()].title += text;
        if (tagStart == std::string_view::npos)
            break;
        // The first '>' ends the tag even inside quotes, so a writer must escape it in attribute
        // values; a raw one leaves the quote open and the tag malformed.
        const std::size_t tagEnd = document.find('>', tagStart);
        if (tagEnd == std::string_view::npos)
            return "unclosed tag";
        std::string_view tag = document.substr(tagStart + 1, tagEnd - tagStart - 1);
        if (tag.starts_with('/')) {
            std::size_t p = 1;
            const std::string_view name = readName(tag, p);
            if (open.empty() || found[open.back()].name != name)
                return "misplaced </" + std::string(name) + ">";
            const std::size_t closed = open.back();
            open.pop_back();
            // Works only after pop_back, when the top of the stack is the title's parent. The text
            // is passed on as written, with its references unresolved.
            if (found[closed].name == "title" && !open.empty())
                found[open.back()].title = std::move(found[closed].title);
        } else {
            const bool empty = tag.ends_with('/');
            // The slash has to go before the attributes are read, as it would not pass for a name.
            if (empty)
                tag.remove_suffix(1);
            std::size_t p = 0;
            const std::string_view name = readName(tag, p);
            // An empty name also refuses comments and doctype lines, since '!' is not a name
            // character.
            if (name.empty() || !validAttributes(tag.substr(p)))
                return "malformed tag near " + std::to_string(tagStart);
            if (open.empty() && rootSeen)
                return "a second root element";
            rootSeen = true;
            found.push_back({std::string(name), std::string(tag.substr(p)), {}});
            // Indexes stay good when found grows and moves its elements; pointers would not.
            if (!empty)
                open.push_back(found.size() - 1);
        }
        at = tagEnd + 1;
    }
    if (!open.empty())
        return "unclosed element " + found[open.back()].name;
    // On a fault the caller's list is left as it was; on success its old content is replaced.
    if (elements)
        *elements = std::move(found);
    return {};
}
