/*
 * Builds each line in the writer's own buffer, sending it at every tenth name or before one that
 * would not fit.
 */
#include "exchange/listing/name_list.h"

#include "base/text.h"

namespace {
constexpr std::string_view indent = "    ";
}

void writeNameList(writer& out, const std::set<std::string>& names)
{
    LineBuffer& line = out.buffer;
    line.assign(indent);
    int count = 0;
    for (const std::string& name : names) {
        // A line of the indent alone is not ended, however long the name.
        if (line.length() > indent.size() && line.length() + name.size() > LineBuffer::capacity) {
            out.writeBuffer();
            line.assign(indent);
        }
        line.append(oneLineText(name));
        if (++count % 10 == 0) {
            out.writeBuffer();
            line.assign(indent);
        } else {
            line.append("  ");
        }
    }
    out.writeBuffer();
}
