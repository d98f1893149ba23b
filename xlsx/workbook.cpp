/*
 * Fills cells of an .xlsx package in place through libzip and pugixml. Opening follows the
 * package's links: the root relationships give the main part, and its sheet list joined with its
 * own relationships gives the zip entry behind each sheet. set_range turns a sheet's XML into new
 * text held in memory, and save hands these texts to libzip and closes the archive. The archive
 * pointer marks the state: once it is null, set_range and save throw, while the sheet list still
 * answers.
 */
#include "xlsx/workbook.h"

#include "calc/number_format.h"
#include "xlsx/quoted.h"
#include "xlsx/xml_nodes.h"

#include <zip.h>

#include <map>
#include <string_view>
#include <vector>

namespace xlsx {

namespace {

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The relationship id of a <sheet>: r:id, whatever prefix the file binds to it.
std::string relationship_id(const pugi::xml_node& sheet) {
    // The colon in the suffix keeps sheetId and a plain id from matching. Without a match the
    // result is empty, which read_sheet_list reports as a missing link.
    for (pugi::xml_attribute attribute : sheet.attributes()) {
        const std::string_view name = attribute.name();
        if (ends_with(name, ":id"))
            return attribute.value();
    }
    return {};
}

std::string folder_of(std::string_view part) {
    const auto slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash));
}

// A relationship target as a zip entry name: "/xl/a.xml" from the package root,
// "worksheets/sheet1.xml" or "../x.xml" from the folder of the part that owns the link.
std::string resolve_target(const std::string& source_folder, std::string_view target) {
    std::string joined;
    if (!target.empty() && target.front() == '/')
        joined = std::string(target.substr(1));
    else
        joined =
            source_folder.empty() ? std::string(target) : source_folder + "/" + std::string(target);
    // Walks the segments as a stack. With source folder "xl", the target "../x.xml" is joined to
    // "xl/../x.xml": xl is pushed, ".." pops it, and "x.xml" remains. A ".." with nothing to pop
    // is ignored, so the result cannot rise above the package root.
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        auto slash = joined.find('/', start);
        if (slash == std::string::npos)
            slash = joined.size();
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string resolved;
    for (const auto& segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

// The rels part that belongs to a part: xl/workbook.xml -> xl/_rels/workbook.xml.rels.
std::string rels_of(const std::string& part) {
    const std::string folder = folder_of(part);
    const std::string file = folder.empty() ? part : part.substr(folder.size() + 1);
    return (folder.empty() ? "" : folder + "/") + "_rels/" + file + ".rels";
}

// A part of a real workbook unpacks to a few MiB at most; a zip bomb of a megabyte unpacks to
// gigabytes, so a part beyond this is not read on.
constexpr std::size_t max_part_mib = 64;
// 64 * 1024 * 1024 = 67108864 bytes; a part of exactly this size still passes.
constexpr std::size_t max_part_bytes = max_part_mib * 1024 * 1024;

struct sheet_info {
    std::string name;
    std::string part;
    // Position of the part in the archive, found once at opening and reused for reading and
    // replacing.
    zip_uint64_t index = 0;
    bool has_cells = true; // false for chart and dialog sheets
};

} // namespace

struct workbook::impl {
    zip_t* archive = nullptr;
    std::string display;
    std::vector<sheet_info> sheets;
    // Edited sheet XML by sheet number; libzip reads these buffers only when it saves.
    std::map<int, std::string> edited;

    // Discarding drops pending changes without touching the file. This body runs before the
    // members are destroyed, so the buffers in edited outlive the archive that may refer to them.
    ~impl() {
        if (archive)
            zip_discard(archive);
    }

    [[noreturn]] void broken(const std::string& what) const {
        throw workbook_error("Книга " + quoted(display) + " повреждена: " + what + ".");
    }

    // Case is ignored, so a link to xl/Workbook.xml finds xl/workbook.xml. index is set only when
    // the part is found.
    bool locate(const std::string& part, zip_uint64_t& index) const {
        const zip_int64_t found = zip_name_locate(archive, part.c_str(), ZIP_FL_NOCASE);
        if (found < 0)
            return false;
        index = static_cast<zip_uint64_t>(found);
        return true;
    }

    std::string read(zip_uint64_t index, const std::string& part) const {
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file)
            broken("не читается часть " + part + " (" + zip_strerror(archive) + ")");
        std::string data;
        char buffer[65536];
        for (;;) {
            const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
            if (got < 0) {
                // Copied before zip_fclose, which frees the error text along with the handle.
                const std::string reason = zip_file_strerror(file);
                zip_fclose(file);
                broken("не читается часть " + part + " (" + reason + ")");
            }
            if (got == 0)
                break;
            data.append(buffer, static_cast<std::size_t>(got));
            // Counted as it unpacks: the size the archive states may lie.
            if (data.size() > max_part_bytes) {
                // broken throws, so the handle has to be closed first. The check follows each
                // append, so data passes the limit by at most one buffer of 65536 bytes.
                zip_fclose(file);
                broken("часть " + part + " больше " +
                       calc::format_general(static_cast<double>(max_part_mib)) +
                       " МБ в распакованном виде");
            }
        }
        zip_fclose(file);
        return data;
    }

    // Reads a part as XML; `required` parts that are missing make the book broken.
    bool load(const std::string& part, pugi::xml_document& doc, bool required) const {
        zip_uint64_t index = 0;
        if (!locate(part, index)) {
            if (required)
                broken("нет части " + part);
            return false;
        }
        const std::string data = read(index, part);
        // load_buffer parses its own copy, so data may go away while doc lives on.
        const pugi::xml_parse_result parsed = doc.load_buffer(data.data(), data.size());
        if (!parsed)
            broken("часть " + part + " не читается как XML (" + parsed.description() + ")");
        return true;
    }

    // The main part of the package as _rels/.rels names it; Excel itself always uses
    // xl/workbook.xml, which is also the fallback.
    std::string workbook_part() const {
        // A missing relationships part, or one without a matching link, leads to the fallback, but
        // one that does not parse as XML still throws.
        pugi::xml_document rels;
        if (load("_rels/.rels", rels, false))
            for (pugi::xml_node rel : rels.document_element().children())
                if (is_element(rel, "Relationship") &&
                    ends_with(rel.attribute("Type").value(), "/officeDocument"))
                    return resolve_target("", rel.attribute("Target").value());
        return "xl/workbook.xml";
    }

    void read_sheet_list() {
        const std::string book_part = workbook_part();
        pugi::xml_document book;
        load(book_part, book, true);
        const pugi::xml_node sheet_list = child_named(book.document_element(), "sheets");
        if (!sheet_list)
            broken("в части " + book_part + " нет списка листов");

        const std::string rels_part = rels_of(book_part);
        pugi::xml_document rels;
        load(rels_part, rels, true);
        // The nodes are handles into rels, so that document must outlive the map. With a repeated
        // Id the last relationship wins.
        std::map<std::string, pugi::xml_node> by_id;
        for (pugi::xml_node rel : rels.document_element().children())
            if (is_element(rel, "Relationship"))
                by_id[rel.attribute("Id").value()] = rel;

        const std::string folder = folder_of(book_part);
        for (pugi::xml_node sheet : sheet_list.children()) {
            if (!is_element(sheet, "sheet"))
                continue;
            sheet_info info;
            info.name = sheet.attribute("name").value();
            const std::string id = relationship_id(sheet);
            const auto rel = by_id.find(id);
            // A relationship without an Id is stored under the empty string, so an empty id is
            // refused even if the lookup found something.
            if (id.empty() || rel == by_id.end())
                broken("у листа " + quoted(info.name) + " нет связи " + id + " в части " +
                       rels_part);
            info.part = resolve_target(folder, rel->second.attribute("Target").value());
            info.has_cells = ends_with(rel->second.attribute("Type").value(), "/worksheet");
            if (!locate(info.part, info.index))
                broken("нет части " + info.part + " листа " + quoted(info.name));
            // Sheets without cells are listed too, so the numbers keep matching the tabs;
            // set_range is what refuses them.
            sheets.push_back(std::move(info));
        }
    }

    void require_open() const {
        if (!archive)
            throw workbook_error("Книга " + quoted(display) + " уже закрыта.");
    }
};

workbook::workbook(const std::string& path, std::string display_name)
    : d_(std::make_unique<impl>()) {
    d_->display = display_name.empty() ? path : std::move(display_name);
    int code = 0;
    d_->archive = zip_open(path.c_str(), 0, &code);
    if (!d_->archive) {
        if (code == ZIP_ER_NOENT)
            throw workbook_error("Книга " + quoted(d_->display) + " не найдена.");
        if (code == ZIP_ER_NOZIP)
            throw workbook_error("Файл " + quoted(d_->display) +
                                 " не является книгой Excel (.xlsx): это не zip-архив.");
        // The text from zip_error_strerror belongs to error, so it is copied before zip_error_fini
        // releases it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw workbook_error("Не удалось открыть книгу " + quoted(d_->display) + ": " + reason +
                             ".");
    }
    // If this throws, d_ is already constructed and its destructor discards the opened archive.
    d_->read_sheet_list();
}

// Defined here because unique_ptr needs the complete impl to delete it.
workbook::~workbook() = default;

int workbook::sheet_count() const {
    return static_cast<int>(d_->sheets.size());
}

// Number 1 is element 0. The list is filled at opening and not changed later, so the reference
// stays valid for the life of the workbook, even after save.
const std::string& workbook::sheet_name(int number) const {
    if (number < 1 || number > sheet_count())
        throw workbook_error("В книге " + quoted(d_->display) + " нет листа " +
                             std::to_string(number) + " (листов: " + std::to_string(sheet_count()) +
                             ").");
    return d_->sheets[static_cast<std::size_t>(number - 1)].name;
}

void workbook::set_range(int number, int first_row, int first_column, const text_block& texts) {
    d_->require_open();
    // sheet_name throws when number is out of range, so it has to run before the indexing below.
    const std::string& name = sheet_name(number);
    const sheet_info& sheet = d_->sheets[static_cast<std::size_t>(number - 1)];
    const std::string sheet_title =
        "Лист " + std::to_string(number) + " (" + quoted(name) + ") книги " + quoted(d_->display);
    if (!sheet.has_cells)
        throw workbook_error(sheet_title + " не является листом с ячейками.");
    // An earlier edit of the same sheet is the starting point, so a second block adds to the first
    // instead of replacing it; only an untouched sheet is read from the archive.
    auto found = d_->edited.find(number);
    std::string xml = found != d_->edited.end() ? found->second : d_->read(sheet.index, sheet.part);
    try {
        xml = write_block(xml, {first_row, first_column}, texts);
    } catch (const sheet_xml_error& error) {
        throw workbook_error(sheet_title + ": " + error.what() + ".");
    }
    // Stored only after write_block has succeeded, so a refused block leaves earlier edits as they
    // were.
    d_->edited[number] = std::move(xml);
}

void workbook::save() {
    d_->require_open();
    for (const auto& [number, xml] : d_->edited) {
        const sheet_info& sheet = d_->sheets[static_cast<std::size_t>(number - 1)];
        // The 0 leaves the buffer owned by edited, whose strings must stay in place until
        // zip_close has read them.
        zip_source_t* source = zip_source_buffer(d_->archive, xml.data(), xml.size(), 0);
        // A successful replace takes over the source; after a failure it still has to be freed
        // here.
        if (!source || zip_file_replace(d_->archive, sheet.index, source, 0) < 0) {
            if (source)
                zip_source_free(source);
            throw workbook_error("Не удалось записать книгу " + quoted(d_->display) + ": " +
                                 zip_strerror(d_->archive) + ".");
        }
    }
    if (zip_close(d_->archive) < 0) {
        // libzip writes into a temporary file of its own and drops it on failure.
        const std::string reason = zip_strerror(d_->archive);
        // A failed zip_close leaves the archive open, so it is discarded here. Clearing the
        // pointer keeps the destructor from discarding it again and makes later calls to set_range
        // and save report a closed book.
        zip_discard(d_->archive);
        d_->archive = nullptr;
        throw workbook_error("Не удалось записать книгу " + quoted(d_->display) + ": " + reason +
                             ".");
    }
    // A successful zip_close has freed the handle, so it must not be discarded later. The buffers
    // are released only now that libzip has finished with them.
    d_->archive = nullptr;
    d_->edited.clear();
}

void workbook::set_display_name(std::string display_name) {
    d_->display = std::move(display_name);
}

} // namespace xlsx
