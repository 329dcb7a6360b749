/*
 * Converts between XML text and a tree of plain values that can be copied and edited freely.
 * Parsing lets libxml2 build its own tree, copies that recursively and then frees it, so nothing
 * points back into the library. Writing walks the copied tree and escapes text and attribute
 * values on the way.
 */
#include "bake/art/Element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <stdexcept>

#include "base/Text.h"

namespace luminar::bake {
namespace {

std::string ToString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Only local names are kept: xlink:href becomes href, and namespace declarations, which libxml2
// stores apart from attributes, are dropped. Comments and processing instructions are skipped as
// well.
Element Convert(const xmlNode& node) {
    Element element{ToString(node.name)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        element.attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            // Text made only of white space, such as indentation, is left out; other text keeps
            // its spaces.
            element.children.push_back(Convert(*child));
        } else if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && !xmlIsBlankNode(child)) {
            element.children.push_back({.tag = "", .text = ToString(child->content)});
        }
    }
    return element;
}

// Serves both text and attribute values. The quote matters only in the latter, which are written
// between double quotes.
void AppendEscaped(std::string& xml, const std::string& text) {
    for (const char character : text) {
        switch (character) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '"': xml += "&quot;"; break;
        default: xml += character;
        }
    }
}

void AppendXml(std::string& xml, const Element& element) {
    if (element.tag.empty()) return AppendEscaped(xml, element.text);
    xml += '<' + element.tag;
    // The map is sorted by name, so the order of attributes in a source changes neither this text
    // nor a fingerprint taken from it.
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        AppendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : element.children) AppendXml(xml, child);
    xml += "</" + element.tag + '>';
}

}  // namespace

Element Element::Parse(const std::string& xml) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    // The copy is complete before `document` frees the library's tree.
    if (document) return Convert(*xmlDocGetRootElement(document.get()));

    const xmlError* error = xmlGetLastError();
    if (!error) throw std::runtime_error("not XML");
    const std::string message = error->message;
    // Messages from libxml2 end in a line break, so only the first line is used.
    throw std::runtime_error(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

std::string Element::Attribute(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

double Element::Number(const std::string& name, double fallback) const {
    // The fallback covers only a missing attribute; one that is present but malformed throws.
    return attributes.contains(name) ? ParseNumber(attributes.at(name)) : fallback;
}

std::string Element::ToXml() const {
    std::string xml;
    AppendXml(xml, *this);
    return xml;
}

double ParseNumber(const std::string& text) {
    if (const std::optional<double> value = ParseDouble(text)) return *value;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
}

}  // namespace luminar::bake
