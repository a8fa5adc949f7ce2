/*
 * Turns the adapter's Markdown events into the document model through a Harness. `ImportSink`
 * receives event batches from `events::read_events` and passes each event to `Importer::handle`,
 * which routes it by family to harness calls. `finish` closes the open section and ensures there
 * is at least one section. It then moves section starts back to line starts and packs the arena,
 * sections, positions and messages. `import_text` keeps every section in one result;
 * `import_text_each` hands sections to a sink as they close; `import_events` replays a collected
 * list. When the reading starts over, the importer is dropped and rebuilt, so nothing from the
 * abandoned reading remains.
 */
#include "parser/import_events.hpp"

#include <span>
#include <string>

#include "events/adapter.hpp"
#include "kerfa_content/data/kinds/block_kind.hpp"
#include "kerfa_content/data/kinds/property_kind.hpp"
#include "kerfa_parser_markdown/parser/parser.hpp"
#include "shared/utils/fault.hpp"
#include "types/harness.hpp"

namespace kerfa_parser_markdown::parser {

namespace {

using events::Event;
using events::EventKind;
using kerfa_content::data::structure::Content;
using kerfa_content::modules::parser::types::FormatError;
using kerfa_content::modules::parser::types::ParseData;
using types::Harness;
namespace block = kerfa_content::data::kinds::block_kind;
namespace property = kerfa_content::data::kinds::property_kind;

// Block quotes, lists and items count together toward this one limit.
constexpr std::size_t MAX_NESTING = 256;

class Importer {
  public:
    Importer() = default;
    // The sections go to `each` as they close, each with its arena; `source_bytes` is the length
    // of the text.
    Importer(const kerfa_content::modules::parser::SectionSink* each, std::size_t source_bytes,
             bool tentative) {
        // The tentative flag is passed along with each section handed to `each`, so the receiver
        // knows the reading may still start over.
        h_.each = each;
        h_.source_bytes = source_bytes;
        h_.tentative = tentative;
    }

    void handle(const Event& event) {
        // Once `image_depth` is above zero, `in_description` swallows the image's inline events
        // and counts nested images. The outer image's own EndImage is therefore handled there too,
        // and `spans` sees EndImage only at depth zero.
        if (h_.image_depth > 0 && in_description(event)) {
            return;
        }
        // The first family that claims the event stops the chain; events that no family claims go
        // to `content`, which ignores kinds it does not know.
        if (!lines_and_blocks(event) && !containers(event) && !tables(event) && !spans(event)) {
            content(event);
        }
    }

    // The importer is rvalue-qualified because `finish` moves out its arena, sections and
    // positions, so it is called once, at the end.
    ParseData finish(std::string_view text, std::optional<std::string_view> adapter_message) && {
        h_.complete_section();
        // When no section was started, one section holding empty text is added at offset 0, so the
        // result always has at least one section.
        if (h_.positions.section_starts.empty()) {
            kerfa_content::data::types::Section section;
            section.children.emplace_back(Content::text_of({}));
            if (h_.each != nullptr) {
                (*h_.each)({nullptr, std::move(section)},
                           {h_.metadata, h_.source_bytes, h_.tentative});
            } else {
                h_.sections.emplace_back(std::move(section));
            }
            h_.positions.add_section(0);
        }
        // Section starts arrive as event offsets; they are pulled back to the start of their
        // lines.
        move_to_line_starts(text, h_.positions.section_starts);
        ParseData data;
        data.storage = std::move(h_.arena);
        // Writers size their output from it instead of walking the tree.
        data.storage->set_source_bytes(text.size());
        data.content = std::move(h_.sections);
        std::vector<std::string> messages;
        // There are at most two messages: the adapter's, then the nesting one.
        if (adapter_message) {
            messages.emplace_back(*adapter_message);
        }
        if (nesting_exceeded_) {
            messages.emplace_back(NESTING_MESSAGE);
        }
        if (!messages.empty()) {
            data.error = FormatError{std::move(messages)};
        }
        return ParseData::with_positions(std::move(data), std::move(h_.positions));
    }

  private:
    // Each family of events below returns false for an event of another family.
    bool lines_and_blocks(const Event& event) {
        // EndParagraph only records two pending breaks; StartParagraph writes whatever breaks are
        // pending. HTML block boundaries open no block, and their content arrives as Html events.
        switch (event.kind) {
            case EventKind::StartParagraph:
                h_.write_pending_breaks();
                return true;
            case EventKind::EndParagraph:
                h_.set_pending_breaks(2);
                return true;
            case EventKind::StartHeading:
                h_.append_heading(event.level, event.value);
                return true;
            case EventKind::EndHeading:
                h_.end_heading();
                return true;
            case EventKind::StartCodeBlock:
                h_.append_block(block::CODEBOX);
                return true;
            case EventKind::EndCodeBlock:
                h_.end_block();
                return true;
            case EventKind::StartHtmlBlock:
            case EventKind::EndHtmlBlock:
                return true;
            case EventKind::Rule:
                h_.append_divider_line();
                return true;
            default:
                return false;
        }
    }

    // Quotes, lists and items, within the nesting limit.
    bool containers(const Event& event) {
        // Every start goes through `open_nested` and every end through `close_nested`, so levels
        // beyond the limit are skipped in matched pairs.
        switch (event.kind) {
            case EventKind::StartBlockQuote:
                if (open_nested()) {
                    h_.append_block(block::BLOCK_QUOTE);
                }
                return true;
            case EventKind::EndBlockQuote:
                if (close_nested()) {
                    h_.end_block();
                }
                return true;
            case EventKind::StartList:
                if (open_nested()) {
                    // `event.flag` decides whether `event.value` is passed to `append_bullet`;
                    // without the flag, nullopt is passed.
                    h_.append_bullet(event.flag ? std::optional(event.value) : std::nullopt);
                }
                return true;
            case EventKind::EndList:
                if (close_nested()) {
                    h_.end_bullet();
                }
                return true;
            case EventKind::StartItem:
                if (open_nested()) {
                    h_.append_bullet_entry();
                }
                return true;
            case EventKind::EndItem:
                if (close_nested()) {
                    h_.end_bullet_entry();
                }
                return true;
            default:
                return false;
        }
    }

    bool tables(const Event& event) {
        switch (event.kind) {
            case EventKind::StartTable:
                h_.append_table();
                return true;
            // The head opens two blocks, which EndTableHead closes together. While `in_table_head`
            // is set, cells become heading entries instead of plain entries.
            case EventKind::StartTableHead:
                h_.append_block(block::TABLE_HEADING);
                h_.append_block(block::TABLE_HEADING_ROW);
                h_.in_table_head = true;
                return true;
            case EventKind::EndTableHead:
                h_.end_block();
                h_.end_block();
                h_.in_table_head = false;
                return true;
            case EventKind::StartTableRow:
                h_.append_block(block::TABLE_ROW);
                return true;
            case EventKind::StartTableCell:
                h_.append_block(h_.in_table_head ? block::TABLE_HEADING_ENTRY : block::TABLE_ENTRY);
                return true;
            case EventKind::EndTable:
            // Each end closes exactly the one block its start opened.
            case EventKind::EndTableRow:
            case EventKind::EndTableCell:
                h_.end_block();
                return true;
            default:
                return false;
        }
    }

    bool spans(const Event& event) {
        switch (event.kind) {
            case EventKind::StartEmphasis:
                h_.append_property(property::ITALIC);
                return true;
            case EventKind::StartStrong:
                h_.append_property(property::BOLD);
                return true;
            case EventKind::StartStrikethrough:
                h_.append_property(property::STRIKETHROUGH);
                return true;
            case EventKind::StartLink:
                h_.append_link(event.text);
                return true;
            case EventKind::EndEmphasis:
            case EventKind::EndStrong:
            case EventKind::EndStrikethrough:
            case EventKind::EndLink:
                h_.end_span();
                return true;
            case EventKind::StartImage:
                h_.append_image(event.text);
                return true;
            // The image's end is counted down in `in_description`, so nothing is done here.
            case EventKind::EndImage:
                return true;
            default:
                return false;
        }
    }

    void content(const Event& event) {
        switch (event.kind) {
            case EventKind::Text:
                h_.append_text(event.text);
                break;
            case EventKind::Code:
                h_.append_formatted_text(property::CODE, event.text);
                break;
            case EventKind::Html:
            case EventKind::InlineHtml:
                h_.append_html(event.text);
                break;
            // A soft line break becomes a single space in the text.
            case EventKind::SoftBreak:
                h_.append_str(" ");
                break;
            case EventKind::HardBreak:
                h_.add_hard_break();
                break;
            case EventKind::TaskListMarker:
                h_.append_check(event.flag);
                break;
            default:
                break;
        }
    }

    // Inside an image, its description: every inline event is dropped, nested images included.
    bool in_description(const Event& event) {
        // StartImage and EndImage raise and lower the depth, so a nested image's end does not end
        // the outer description.
        switch (event.kind) {
            case EventKind::StartImage:
                ++h_.image_depth;
                return true;
            case EventKind::EndImage:
                --h_.image_depth;
                return true;
            case EventKind::Text:
            case EventKind::Code:
            case EventKind::InlineHtml:
            case EventKind::SoftBreak:
            case EventKind::HardBreak:
            case EventKind::StartEmphasis:
            case EventKind::EndEmphasis:
            case EventKind::StartStrong:
            case EventKind::EndStrong:
            case EventKind::StartStrikethrough:
            case EventKind::EndStrikethrough:
            case EventKind::StartLink:
            case EventKind::EndLink:
                return true;
            default:
                return false;
        }
    }

    // Starts of quotes, lists and items beyond the limit open nothing; their ends close nothing.
    bool open_nested() {
        // The counter keeps rising past the limit so that ends stay matched. At 256, a start goes
        // to 257 and returns false. Its end takes the counter back to 256 and still returns false,
        // since 256 is not below 256. The next end goes to 255 and closes the deepest level that
        // was opened.
        if (nesting_ >= MAX_NESTING) {
            ++nesting_;
            nesting_exceeded_ = true;
            return false;
        }
        ++nesting_;
        return true;
    }
    bool close_nested() {
        // An end with no open level leaves the counter at zero instead of letting it wrap.
        if (nesting_ > 0) {
            --nesting_;
        }
        return nesting_ < MAX_NESTING;
    }

    // Each start back to just after the last line end before it: a line feed, or a carriage
    // return, which ends a line on its own too. Starts come in text order, so each search stops
    // where the previous one began.
    static void move_to_line_starts(std::string_view text, std::vector<std::size_t>& starts) {
        // Example with text "a\nbc\nd" and starts {3, 4}. Start 3 walks back to 2, just after the
        // "\n". For start 4, the floor is 3; the walk reaches the floor without finding a line
        // end, so it takes the previous result, 2.
        std::size_t previous = 0;
        std::size_t previous_result = 0;
        for (std::size_t& start : starts) {
            // A start past the end of the text is clamped to the text's size. A start that comes
            // before the previous one resets the floor to 0.
            const std::size_t from = std::min(start, text.size());
            const std::size_t floor = previous <= from ? previous : 0;
            const std::size_t floor_result = previous <= from ? previous_result : 0;
            std::size_t p = from;
            while (p > floor && text[p - 1] != '\n' && text[p - 1] != '\r') {
                --p;
            }
            start = p > floor ? p : floor_result;
            previous = from;
            previous_result = start;
        }
    }

    Harness h_;
    // Counts open quotes, lists and items, including those beyond the limit.
    std::size_t nesting_ = 0;
    bool nesting_exceeded_ = false;
};

// The importer as the adapter's sink: each batch goes straight into the harness.
class ImportSink final : public events::EventSink {
  public:
    // With no sink, every section stays in the one result.
    ImportSink() { importer_.emplace(); }
    // Sections go to `each` as they close. Without `start_over`, only for a text that no reading
    // starts over; with it, they are tentative, and it is told when the reading starts over.
    ImportSink(const kerfa_content::modules::parser::SectionSink& each, std::size_t source_bytes,
               const kerfa_content::modules::parser::StartOver* start_over)
        : each_(&each), source_bytes_(source_bytes), start_over_(start_over) {
        // Sections are marked tentative only when a `start_over` callback was given.
        importer_.emplace(each_, source_bytes_, start_over_ != nullptr);
    }

    void restart() override {
        if (each_ == nullptr) {
            // The old tree goes before the arena it lives in.
            importer_.reset();
            importer_.emplace();
            return;
        }
        if (start_over_ == nullptr) {
            // Sections already handed over cannot be taken back (an engine out of memory).
            shared::utils::internal_fault("markdown: a reading said to stand was started over");
        }
        // The old importer is dropped before `start_over` is called; the new importer is
        // tentative.
        importer_.reset();
        (*start_over_)();
        importer_.emplace(each_, source_bytes_, true);
    }
    void take(std::span<const Event> events) override {
        for (const Event& event : events) {
            // Events are handled in batch order, one at a time.
            importer_->handle(event);
        }
    }
    ParseData finish(std::string_view text, std::optional<std::string_view> message) {
        // Consumes the importer, so `finish` is called once.
        return std::move(*importer_).finish(text, message);
    }

  private:
    const kerfa_content::modules::parser::SectionSink* each_ = nullptr;
    std::size_t source_bytes_ = 0;
    const kerfa_content::modules::parser::StartOver* start_over_ = nullptr;
    std::optional<Importer> importer_;
};

}  // namespace

ParseData import_text(std::string_view text) {
    ImportSink sink;
    const auto message = events::read_events(text, sink);
    return sink.finish(text, message);
}

ParseData import_text_each(std::string_view text,
                           const kerfa_content::modules::parser::SectionSink& each,
                           const kerfa_content::modules::parser::StartOver* start_over) {
    // A reading that can never start over lets sections be final as they close.
    const bool may_start_over = events::may_start_over(text);
    if (may_start_over && start_over == nullptr) {
        // A reading may be started over up to its end (a budget, a repair that does not hold),
        // so no section is final before it: the whole parse keeps them, in its one arena (an
        // arena each costs more than it frees when all are held).
        return import_text(text);
    }
    // When no start-over is possible, `nullptr` is passed, so sections are not tentative and a
    // restart would be an internal fault.
    ImportSink sink(each, text.size(), may_start_over ? start_over : nullptr);
    const auto message = events::read_events(text, sink);
    return sink.finish(text, message);
}

// The text should be the one the list was read from: `finish` measures line starts and the source
// size in it.
ParseData import_events(const events::EventList& list, std::string_view text) {
    ImportSink sink;
    sink.take(list.events);
    return sink.finish(text, list.message);
}

}  // namespace kerfa_parser_markdown::parser
