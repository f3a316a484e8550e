#pragma once
// A small check that a document is well-formed XML as far as an SVG writer can go wrong: every
// element closed in order, attributes quoted, only the predefined or numeric references. The
// elements found are kept so a test can look at them.

#include <string>
#include <string_view>
#include <vector>

struct XmlElement {
    std::string name;
    std::string attributes; // the start tag's text after the name
    std::string title;      // the text of its <title> child, if any (kept by the parent only)
};

// Empty when the document is well-formed; otherwise what is wrong.
std::string xmlFault(std::string_view document, std::vector<XmlElement>* elements = nullptr);
