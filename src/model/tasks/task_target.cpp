// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tasks/task_target.h"

#include "model/exact_numbers.h"
#include "model/measure/band_geometry.h"
#include "model/texts/catalogue.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace TaskTarget {
namespace {
// Numbers a teacher types stay below this, so that sums and products of
// them stay far inside 64 bits.
constexpr long long kMostTyped = 1000000;

// Products of a stored target (any 64-bit numbers) and a measured area.
__extension__ typedef __int128 Wide;

// Turns the text a teacher types into an exact target, writes a target back as field text, and
// checks a pupil's band against it. read() sends each field through normalised() and Scan, which
// yield reduced fractions and sums of square roots. answerOf() measures the recorded pins, and
// differences() compares the result with the target and words each mismatch. Comparisons
// cross-multiply whole numbers; floating point serves for display and for the sign of a typed
// length. Scan itself is a cursor over normalised text.
struct Scan {
    QString text;
    int at = 0;
    bool done() const { return at >= text.size(); }
    // At the end this gives a null character, so take() simply fails there and callers need no
    // bounds check of their own.
    QChar peek() const { return done() ? QChar() : text[at]; }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++at;
        return true;
    }
    // Gives nothing when no digit stands here or the value passes kMostTyped. The cursor may then
    // stand inside the number, so callers give up instead of trying another reading.
    std::optional<long long> whole()
    {
        long long value = 0;
        const int start = at;
        while (!done() && text[at].isDigit() && text[at].unicode() < 128) {
            value = value * 10 + (text[at].unicode() - '0');
            // Checked after each digit, so the value never grows beyond 10,000,009 before the loop
            // ends.
            if (value > kMostTyped)
                return std::nullopt;
            ++at;
        }
        if (at == start)
            return std::nullopt;
        return value;
    }
    // "3", "2,5", "2.5", "9/2".
    std::optional<ExactNumbers::Fraction> number()
    {
        auto numerator = whole();
        if (!numerator)
            return std::nullopt;
        long long denominator = 1;
        if (take(QLatin1Char(',')) || take(QLatin1Char('.'))) {
            const int start = at;
            auto decimals = whole();
            // Leading zeros count towards the six digits, since each digit makes the denominator
            // ten times larger.
            if (!decimals || at - start > 6)
                return std::nullopt;
            // The denominator follows the number of digits typed, not their value: "2,05" becomes
            // 205/100, while "2,5" becomes 25/10 and is then reduced to 5/2.
            for (int i = start; i < at; ++i)
                denominator *= 10;
            *numerator = *numerator * denominator + *decimals;
        } else if (take(QLatin1Char('/'))) {
            auto below = whole();
            // A zero below the line is refused here, before anything divides by it.
            if (!below || *below == 0)
                return std::nullopt;
            denominator = *below;
        }
        return ExactNumbers::reduced(*numerator, denominator);
    }
};

// The teacher's text without blanks, with the ways of writing a root, a
// product and a minus made one.
QString normalised(const QString& text)
{
    // Lower case comes first, so that "SQRT" and "Wurzel" match the replacements below.
    QString s = text.toLower();
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    s.replace(QStringLiteral("sqrt"), QStringLiteral("√"));
    s.replace(QStringLiteral("wurzel"), QStringLiteral("√"));
    s.replace(QString::fromUtf8("−"), QStringLiteral("-"));
    // Product signs vanish, so "2·√2" reads as "2√2": readLength() expects the coefficient
    // directly before its root. This also lets it read back the way lengths are written here.
    s.replace(QString::fromUtf8("·"), QString());
    s.replace(QLatin1Char('*'), QString());
    // Digits of another script ("٤") as 0-9, and the Arabic decimal
    // separator as a point: a keyboard in the window's language types them.
    s.replace(QChar(0x066B), QLatin1Char('.'));
    return westernDigits(s);
}

long long lcm(long long a, long long b)
{
    // Dividing first keeps the intermediate value no larger than the result: for 4 and 6 it is 4 /
    // 2 * 6 = 12. Both arguments are denominators of at least 1.
    return a / ExactNumbers::gcd(a, b) * b;
}

// The decimal separator of the numbers written here, which a teacher's
// field reads back: the language's comma where it writes one, otherwise a
// point; the digits stay 0 to 9.
QChar decimalSeparator(Language language)
{
    const QChar point = TextLanguage(language).decimalPoint();
    return point == QLatin1Char(',') ? point : QLatin1Char('.');
}

// n/d written as a learner reads it: whole, with decimals where they end
// soon ("2,5"), otherwise as a fraction.
QString amountText(long long numerator, long long denominator, Language language)
{
    const auto f = ExactNumbers::reduced(numerator, denominator);
    if (f.denominator == 1)
        return QString::number(f.numerator);
    // Only denominators that divide 100 end within two decimals. Numerators from 2^50 on stay
    // fractions, because a double has only 53 bits for the digits.
    if (100 % f.denominator == 0 && f.numerator < (1LL << 50)) {
        // Halves, fifths and tenths need one decimal, the others two: 5/2 gives 2.5 and 9/4 gives
        // 2.25.
        QString text = QString::number(
            double(f.numerator) / double(f.denominator), 'f',
            f.denominator <= 2 || f.denominator == 5 || f.denominator == 10 ? 1 : 2);
        text.replace(QLatin1Char('.'), decimalSeparator(language));
        return text;
    }
    return QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
}

// For values without an exact form; the sign in front tells the learner that the number is
// rounded.
QString roundedText(double value, Language language)
{
    QString text = QString::number(value, 'f', 1);
    text.replace(QLatin1Char('.'), decimalSeparator(language));
    return QString::fromUtf8("≈ ") + text;
}

// Unlike amountText() this never writes decimals, so a quarter of the board stays "1/4".
QString shareText(long long numerator, long long denominator)
{
    const auto f = ExactNumbers::reduced(numerator, denominator);
    if (f.denominator == 1)
        return QString::number(f.numerator);
    return QStringLiteral("%1/%2").arg(f.numerator).arg(f.denominator);
}

QString termsText(const BoardKind::Terms& terms)
{
    return BandGeometry::exactText(BandGeometry::Length{terms});
}

// A length as (sum of terms) / denominator, reduced: "2 + 2·√2", "4,5", "(√6 − √2)/2".
QString lengthText(BoardKind::Terms terms, long long denominator, Language language)
{
    // The divisor must be common to the denominator and every coefficient. A doubled perimeter of
    // 4 + 4·√2 over 2 has the divisor 2 and becomes 2 + 2·√2 over 1.
    long long common = denominator;
    for (const auto& [radicand, coefficient] : terms)
        common = ExactNumbers::gcd(common, coefficient);
    if (common > 1) {
        for (auto& entry : terms)
            entry.second /= common;
        denominator /= common;
    }
    // Radicand 1 stands for the plain number, so a lone term of it is written like an amount, such
    // as 9/2 as "4,5".
    if (terms.size() == 1 && terms.count(1))
        return amountText(terms.at(1), denominator, language);
    const QString sum = termsText(terms);
    if (denominator == 1)
        return sum;
    // Only a sum of several terms needs brackets before the division.
    return (terms.size() == 1 ? sum : QLatin1Char('(') + sum + QLatin1Char(')')) +
           QLatin1Char('/') + QString::number(denominator);
}

// An approximation for display and for the sign check in readLength(); equality is decided on the
// terms instead.
double lengthValue(const BoardKind::Terms& terms, long long denominator)
{
    double value = 0;
    for (const auto& [radicand, coefficient] : terms)
        value += double(coefficient) * std::sqrt(double(radicand));
    return value / double(denominator);
}

// A cross product other than 0 means a bend. When it is 0, a negative dot product means the band
// runs straight back: from (0,0) to (1,0) and on to (2,0) gives dot 1 and no turn, but back to
// (0,0) gives -1 and a turn.
bool turns(QPoint before, QPoint at, QPoint after)
{
    const QPoint a = at - before;
    const QPoint b = after - at;
    const long long cross = qint64(a.x()) * b.y() - qint64(a.y()) * b.x();
    const long long dot = qint64(a.x()) * b.x() + qint64(a.y()) * b.y();
    return cross != 0 || dot < 0;
}

// In German; context "TaskTarget".
struct Messages {
    const char* areaUnits;   // %1 the answer, %2 the target
    const char* areaOneUnit; // %1 the answer
    const char* areaShare;   // %1 the answer's share, %2 the target's
    const char* perimeter;   // %1 the answer, %2 the target
    const char* corners;     // %n the answer, %1 the target
    const char* notClosed;
    const char* badArea;      // %1 the field's text
    const char* badShare;     // %1 the field's text
    const char* tooLarge;     // %1 the field's text, %2 the whole board's units
    const char* badPerimeter; // %1 the field's text
};
// The strings are assigned by position, so their order must match the members of Messages.
const Messages kMessages = {
    QT_TRANSLATE_NOOP("TaskTarget", "Die Fläche ist %1, gesucht sind %2 Einheiten."),
    QT_TRANSLATE_NOOP("TaskTarget", "Die Fläche ist %1, gesucht ist 1 Einheit."),
    QT_TRANSLATE_NOOP("TaskTarget", "Die Fläche ist %1 des Bretts, gesucht sind %2."),
    QT_TRANSLATE_NOOP("TaskTarget", "Der Umfang ist %1, gesucht sind %2 Einheiten."),
    QT_TRANSLATE_N_NOOP("TaskTarget", "Das Band hat %n Ecken, gesucht sind %1."),
    QT_TRANSLATE_NOOP("TaskTarget", "Das Band ist nicht geschlossen."),
    QT_TRANSLATE_NOOP(
        "TaskTarget",
        "„%1“ ist keine Fläche. Schreibe eine Zahl größer als 0, zum Beispiel 4, 2,5 oder 3/8."),
    QT_TRANSLATE_NOOP(
        "TaskTarget",
        "„%1“ ist kein Anteil des Bretts. Schreibe einen Bruch bis 1, zum Beispiel 3/8."),
    QT_TRANSLATE_NOOP("TaskTarget", "Die Fläche %1 ist größer als das ganze Brett (%2 Einheiten)."),
    QT_TRANSLATE_NOOP("TaskTarget", "„%1“ ist kein Umfang. Schreibe eine Zahl größer als 0 oder "
                                    "eine Summe von Wurzeln, zum Beispiel 4 oder 2 + 2·√2."),
};
// Only the message about corners passes a count; the others leave n at -1.
QString t8(Language language, const char* text, int n = -1)
{
    return textsIn(language).translate("TaskTarget", text, nullptr, n);
}
} // namespace

// The number must use up the whole text, so "3/8x" is refused, as is zero. A minus sign fails
// because a number has to begin with a digit.
std::optional<ExactNumbers::Fraction> readAmount(const QString& text)
{
    Scan scan{normalised(text)};
    const auto value = scan.number();
    if (!value || !scan.done() || value->numerator <= 0)
        return std::nullopt;
    return value;
}

// Reads a sum of signed terms, each a number, a root, or a number followed by a root. Terms with
// the same radicand are merged, so "√8 + √2" becomes 3·√2.
std::optional<Length> readLength(const QString& text)
{
    Scan scan{normalised(text)};
    if (scan.done())
        return std::nullopt;
    // radicand -> coefficient as a fraction, before a common denominator.
    std::map<long long, ExactNumbers::Fraction> sum;
    bool first = true;
    while (!scan.done()) {
        // Only the first term may go without a sign; a later one without it, as in "√2√3", ends
        // the reading.
        int sign = 1;
        if (scan.take(QLatin1Char('-')))
            sign = -1;
        else if (!scan.take(QLatin1Char('+')) && !first)
            return std::nullopt;
        first = false;
        ExactNumbers::Fraction coefficient{1, 1};
        const bool hasNumber = scan.peek().isDigit();
        if (hasNumber) {
            const auto number = scan.number();
            if (!number)
                return std::nullopt;
            coefficient = *number;
        }
        // A term without a root is kept under radicand 1, so plain numbers and roots share one
        // map.
        long long radicand = 1;
        if (scan.take(QString::fromUtf8("√").front())) {
            const bool bracket = scan.take(QLatin1Char('('));
            const auto under = scan.whole();
            if (!under || *under == 0 || (bracket && !scan.take(QLatin1Char(')'))))
                return std::nullopt;
            // Square factors move out of the root, √12 becoming 2·√3. Without this, equal lengths
            // could sit under different radicands and differences() would find them unequal.
            const auto split = ExactNumbers::squareFree(*under);
            radicand = split.radicand;
            coefficient.numerator *= split.coefficient;
        } else if (!hasNumber) {
            return std::nullopt;
        }
        // A radicand seen for the first time starts at 0/1, so one addition serves both new and
        // repeated roots.
        ExactNumbers::Fraction& entry =
            sum.try_emplace(radicand, ExactNumbers::Fraction{0, 1}).first->second;
        entry = ExactNumbers::reduced(entry.numerator * coefficient.denominator +
                                          sign * coefficient.numerator * entry.denominator,
                                      entry.denominator * coefficient.denominator);
        // The running sum is bounded after each term, before the next one is added to it.
        if (std::llabs(entry.numerator) > kMostTyped * kMostTyped || entry.denominator > kMostTyped)
            return std::nullopt;
    }
    Length length;
    // Terms that cancelled out are skipped, so they neither enlarge the denominator nor appear in
    // the result. With 1/2 + 1/3·√2 the denominator becomes 6 and the coefficients 3 and 2.
    for (const auto& [radicand, fraction] : sum)
        if (fraction.numerator != 0)
            length.denominator = lcm(length.denominator, fraction.denominator);
    if (length.denominator > kMostTyped)
        return std::nullopt;
    for (const auto& [radicand, fraction] : sum)
        if (fraction.numerator != 0)
            length.terms[radicand] =
                fraction.numerator * (length.denominator / fraction.denominator);
    // Refuses sums that cancel completely, hold more different roots than a target may keep, or
    // are not positive, such as 1 − √2.
    if (length.terms.empty() || int(length.terms.size()) > OwnTaskFile::kMostLengthTerms ||
        lengthValue(length.terms, length.denominator) <= 0)
        return std::nullopt;
    return length;
}

// Fields are checked in order and the first bad one ends the reading with its message. A blank
// field asks for nothing.
Reading read(const Entries& entries, const BoardKind& kind, Language language)
{
    const Messages& t = kMessages;
    Target target;
    const QString area = entries.area.trimmed();
    if (!area.isEmpty()) {
        const auto amount = readAmount(area);
        if (!amount)
            return {std::nullopt, t8(language, entries.share ? t.badShare : t.badArea).arg(area)};
        // Exactly the whole board is allowed: "8/8" passes, "9/8" does not.
        if (entries.share && amount->numerator > amount->denominator)
            return {std::nullopt, t8(language, t.badShare).arg(area)};
        // Cross-multiplied to stay exact: on a board of 16 units, 33/2 is refused because 33 > 16
        // * 2. The message fills both places in one arg() call, so a "%2" in the typed text is not
        // taken for a placeholder.
        if (!entries.share &&
            Wide(amount->numerator) > Wide(kind.wholeArea()) * Wide(amount->denominator))
            return {std::nullopt,
                    t8(language, t.tooLarge).arg(area, textsIn(language).number(kind.wholeArea()))};
        target.area = entries.share ? Target::Area::Share : Target::Area::Units;
        target.numerator = amount->numerator;
        target.denominator = amount->denominator;
    }
    const QString perimeter = entries.perimeter.trimmed();
    if (!perimeter.isEmpty()) {
        target.perimeter = readLength(perimeter);
        if (!target.perimeter)
            return {std::nullopt, t8(language, t.badPerimeter).arg(perimeter)};
    }
    // Corner counts out of range are clamped without a message, unlike bad text.
    target.corners = std::clamp(entries.corners, 0, 0xffff);
    target.closed = entries.closed;
    // Nothing was asked: the result has neither a target nor a message, so callers must not take a
    // missing target alone for an error.
    if (target == Target())
        return {};
    return {target, QString()};
}

// The reverse of read(): 5/2 is written "2,5" or "2.5", and Scan accepts either separator and
// reduces it to 5/2 again.
Entries entriesOf(const Target& target, Language language)
{
    Entries entries;
    if (target.area != Target::Area::None) {
        entries.share = target.area == Target::Area::Share;
        entries.area = entries.share ? shareText(target.numerator, target.denominator)
                                     : amountText(target.numerator, target.denominator, language);
    }
    if (target.perimeter)
        entries.perimeter =
            lengthText(target.perimeter->terms, target.perimeter->denominator, language);
    entries.corners = target.corners;
    entries.closed = target.closed;
    return entries;
}

Answer answerOf(const std::vector<QPoint>& recorded, const BoardKind& kind)
{
    Answer answer;
    std::vector<QPoint> points;
    // A pin recorded twice in a row would make an edge of length zero, at which turns() sees no
    // direction and would miss a corner.
    for (const QPoint& pin : recorded)
        if (points.empty() || points.back() != pin)
            points.push_back(pin);
    // The smallest closed band is a triangle, A B C A, hence four points. A B A stays an open band
    // that runs back. The repeated last point is removed, so the closing edge is formed by
    // wrapping round.
    if (points.size() >= 4 && points.front() == points.back()) {
        points.pop_back();
        answer.closed = true;
    }
    const size_t n = points.size();
    // Must come before the edge count, where n - 1 would wrap round for an empty list.
    if (n == 0)
        return answer;
    // Corners where the band turns: a pin pressed on the way along a
    // straight side is no corner.
    if (answer.closed) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 4, the point before 0 is 3.
        for (size_t i = 0; i < n; ++i)
            if (turns(points[(i + n - 1) % n], points[i], points[(i + 1) % n]))
                ++answer.corners;
    } else {
        // The two ends of an open band count as corners, a single pin as one; bends between them
        // are added.
        answer.corners = n >= 2 ? 2 : 1;
        for (size_t i = 1; i + 1 < n; ++i)
            if (turns(points[i - 1], points[i], points[i + 1]))
                ++answer.corners;
    }
    // An open band of three or more points is measured too; whether it is closed is judged
    // separately.
    if (n >= 3) {
        answer.area = kind.area(points);
        if (answer.area)
            answer.areaValue = answer.area->value();
    }
    BoardKind::Terms doubled;
    bool exact = true;
    // A closed band has one more edge, from the last point back to the first.
    const size_t edges = answer.closed ? n : n - 1;
    for (size_t i = 0; i < edges && exact; ++i) {
        const auto d = kind.doubledDistance(points[i], points[(i + 1) % n]);
        // One edge without an exact distance leaves the whole perimeter unset, and an asked
        // perimeter then counts as missed.
        if (!d) {
            exact = false;
            break;
        }
        for (const auto& [radicand, coefficient] : *d)
            doubled[radicand] += coefficient;
    }
    if (exact) {
        // Coefficients that cancelled to zero are dropped; erase() returns the next entry, so the
        // loop must not advance again.
        for (auto it = doubled.begin(); it != doubled.end();)
            it = it->second == 0 ? doubled.erase(it) : std::next(it);
        answer.doubledPerimeter = doubled;
        answer.perimeterValue = lengthValue(doubled, 2);
    }
    return answer;
}

// Each unmet part adds one message, in the order area, perimeter, corners, closed. An empty list
// means that the answer meets everything asked.
QStringList differences(const Target& target, const Answer& answer, const BoardKind& kind,
                        Language language)
{
    const Messages& t = kMessages;
    QStringList found;
    if (target.area != Target::Area::None) {
        // A target is a fraction, so an irrational area can never equal it and is shown rounded.
        const bool rational = answer.area && answer.area->isRational();
        const long long whole = kind.wholeArea();
        if (target.area == Target::Area::Units) {
            // a/b equals c/d when a·d equals c·b, so 5/2 matches a stored 10/4 without reducing
            // it.
            const bool right = rational && Wide(answer.area->rational) * target.denominator ==
                                               Wide(target.numerator) * answer.area->denominator;
            if (!right) {
                const QString is =
                    rational ? amountText(answer.area->rational, answer.area->denominator, language)
                             : roundedText(answer.areaValue, language);
                // Equal numerator and denominator make 1, which has a sentence of its own in the
                // singular.
                if (target.numerator == target.denominator)
                    found << t8(language, t.areaOneUnit).arg(is);
                else
                    found << t8(language, t.areaUnits)
                                 .arg(is,
                                      amountText(target.numerator, target.denominator, language));
            }
        } else {
            // The share is taken of the whole board: for 3/8 of 16 units an area of 6 is right, as
            // 6 * 8 = 3 * 16.
            const bool right =
                rational && Wide(answer.area->rational) * target.denominator ==
                                Wide(target.numerator) * whole * answer.area->denominator;
            if (!right) {
                const QString is =
                    rational ? shareText(answer.area->rational, answer.area->denominator * whole)
                             : roundedText(answer.areaValue / double(whole), language);
                found << t8(language, t.areaShare)
                             .arg(is, shareText(target.numerator, target.denominator));
            }
        }
    }
    if (target.perimeter) {
        const Length& asked = *target.perimeter;
        bool right = bool(answer.doubledPerimeter);
        if (right) {
            // answer/2 == asked: every root's coefficient agrees.
            std::map<long long, bool> radicands;
            // Radicands of both sides are collected, so a root that only one side has is compared
            // with zero and counts as a difference.
            for (const auto& entry : asked.terms)
                radicands[entry.first] = true;
            for (const auto& entry : *answer.doubledPerimeter)
                radicands[entry.first] = true;
            for (const auto& [radicand, unused] : radicands) {
                const auto a = answer.doubledPerimeter->find(radicand);
                const auto b = asked.terms.find(radicand);
                const Wide mine = a == answer.doubledPerimeter->end() ? 0 : a->second;
                const Wide theirs = b == asked.terms.end() ? 0 : b->second;
                // The answer's terms are doubled, hence the 2: for an asked 2 + 2·√2 the answer
                // holds 4 and 4, and 4 * 1 = 2 * 2. Comparing root by root is enough because roots
                // of different square-free numbers cannot make up for one another.
                if (mine * asked.denominator != theirs * 2)
                    right = false;
            }
        }
        if (!right) {
            // The denominator 2 undoes the doubling before the length is shown.
            const QString is = answer.doubledPerimeter
                                   ? lengthText(*answer.doubledPerimeter, 2, language)
                                   : roundedText(answer.perimeterValue, language);
            found << t8(language, t.perimeter)
                         .arg(is, lengthText(asked.terms, asked.denominator, language));
        }
    }
    // The band's own count selects the plural form and fills %n; the asked number goes into %1.
    if (target.corners > 0 && answer.corners != target.corners)
        found << t8(language, t.corners, answer.corners)
                     .arg(textsIn(language).number(target.corners));
    if (target.closed && !answer.closed)
        found << t8(language, t.notClosed);
    return found;
}
} // namespace TaskTarget
