/*
 * Holds a fixed table of products and finds the entry a read name most likely means. matchRegister
 * compares names in the form foldedName gives them and returns at once when two are equal.
 * Otherwise it ranks the whole table by edit distance: a front entry that is close enough becomes
 * the corrected product, and if none is, the nearest names are offered as alternatives. The table
 * is built once and never changes, so pointers into it stay valid during a search.
 */
#include "standin/scan_register.h"

#include <algorithm>
#include <utility>

namespace zivazivu::standin {
namespace {

// Counts the fewest single-character insertions, deletions and replacements that turn a into b,
// keeping one row of the usual table instead of all. "paracetamol" and "paracetamoi" are 1 apart.
// If either text is empty, the result is the other's length.
int distance(const QString& a, const QString& b) {
    std::vector<int> row(std::size_t(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The old cell must be saved before it is overwritten: it is the value above for this
            // column and the diagonal for the next one.
            const int above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j) - 1] + 1,
                                            diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

const std::vector<RegisterProduct>& registerProducts() {
    // Each entry is filled by position in the order of RegisterProduct's fields, all of them const
    // char*, so two swapped strings still compile. An empty string stands for a value the product
    // lacks, and product turns it into null. The order of entries also matters, because
    // matchRegister settles equal distances in favour of the earlier one.
    static const std::vector<RegisterProduct> products = {
        {"Paracetamol", "500 mg", "comprimate", "paracetamol", "W58221001", "medication",
         "Durere / Febră"},
        {"Nurofen", "200 mg", "comprimate filmate", "ibuprofen", "W52976001", "medication",
         "Durere / Febră"},
        {"Ibuprofen", "400 mg", "comprimate filmate", "ibuprofen", "W64011002", "medication",
         "Durere / Inflamație"},
        {"Aspirin", "500 mg", "comprimate", "acid acetilsalicilic", "W43195001", "medication",
         "Durere / Febră"},
        {"Algocalmin", "500 mg", "comprimate", "metamizol sodic", "W60370001", "medication",
         "Durere"},
        {"Nospa", "40 mg", "comprimate", "drotaverină", "W12345001", "medication", "Crampe"},
        {"Amoxicilina", "500 mg", "capsule", "amoxicilină", "W61874001", "medication", "Infecție"},
        {"Augmentin", "875 mg/125 mg", "comprimate filmate", "amoxicilină + acid clavulanic",
         "W52191001", "medication", "Infecție"},
        {"Klabax", "500 mg", "comprimate filmate", "claritromicină", "W53222001", "medication",
         "Infecție"},
        {"Azitromicina", "500 mg", "comprimate filmate", "azitromicină", "W63120001", "medication",
         "Infecție"},
        {"Euthyrox", "75 mcg", "comprimate", "levotiroxină", "W42810003", "medication", "Tiroidă"},
        {"Levotiroxina", "50 mcg", "comprimate", "levotiroxină", "W64420001", "medication",
         "Tiroidă"},
        {"Metformin", "1000 mg", "comprimate filmate", "metformin", "W55016001", "medication",
         "Diabet"},
        {"Siofor", "850 mg", "comprimate filmate", "metformin", "W41780002", "medication",
         "Diabet"},
        {"Enalapril", "10 mg", "comprimate", "enalapril", "W60116002", "medication", "Tensiune"},
        {"Prestarium", "5 mg", "comprimate filmate", "perindopril", "W53390001", "medication",
         "Tensiune"},
        {"Concor", "5 mg", "comprimate filmate", "bisoprolol", "W42091002", "medication",
         "Tensiune"},
        {"Atorvastatina", "20 mg", "comprimate filmate", "atorvastatină", "W62660002", "medication",
         "Colesterol"},
        {"Sortis", "20 mg", "comprimate filmate", "atorvastatină", "W41950002", "medication",
         "Colesterol"},
        {"Omeprazol", "20 mg", "capsule", "omeprazol", "W60870001", "medication", "Stomac"},
        {"Controloc", "40 mg", "comprimate gastrorezistente", "pantoprazol", "W43566001",
         "medication", "Stomac"},
        {"Smecta", "3 g", "plicuri", "diosmectită", "W42433001", "medication", "Diaree"},
        {"Loratadina", "10 mg", "comprimate", "loratadină", "W60551001", "medication", "Alergie"},
        {"Aerius", "5 mg", "comprimate filmate", "desloratadină", "W41610001", "medication",
         "Alergie"},
        {"Zyrtec", "10 mg", "comprimate filmate", "cetirizină", "W43001001", "medication",
         "Alergie"},
        {"Ventolin", "100 mcg/doză", "spray inhalator", "salbutamol", "W42201001", "medication",
         "Astm"},
        {"Flixotide", "50 mcg/doză", "spray inhalator", "fluticazonă", "W42390001", "medication",
         "Astm"},
        {"Xanax", "0,25 mg", "comprimate", "alprazolam", "W40911001", "medication", "Anxietate"},
        {"Magne B6", "470 mg/5 mg", "comprimate filmate", "magneziu lactat + piridoxină",
         "W41130001", "medication", "Oboseală"},
        {"Colebil", "250 mg", "comprimate", "acid dehidrocolic", "W60001001", "medication",
         "Digestie"},
        {"Vitamina D3", "2000 UI", "capsule moi", "colecalciferol", "", "supplement", "Imunitate"},
        {"Vitamina C", "1000 mg", "comprimate efervescente", "acid ascorbic", "", "supplement",
         "Imunitate"},
        {"Magneziu", "375 mg", "comprimate", "magneziu", "", "supplement", "Oboseală"},
        {"Omega 3", "1000 mg", "capsule moi", "acizi grași omega-3", "", "supplement", "Inimă"},
        {"Acid folic", "400 mcg", "comprimate", "acid folic", "", "supplement", "Sarcină"},
        {"Fier", "14 mg", "comprimate", "fier", "", "supplement", "Anemie"},
        {"Zinc", "25 mg", "comprimate", "zinc", "", "supplement", "Imunitate"},
        {"Lapte praf de inceput 1", "", "pulbere", "", "", "infant_formula", ""},
        {"Lapte praf de continuare 2", "", "pulbere", "", "", "infant_formula", ""},
        {"Lapte praf de crestere 3", "", "pulbere", "", "", "infant_formula", ""},
    };
    return products;
}

// Combining marks split off by the decomposition are neither letters nor numbers, so they go out
// together with spaces and punctuation: "Acid folic" becomes "acidfolic" and "Febră" becomes
// "febra".
QString foldedName(const QString& text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber())
            folded.append(c.toLower());
    return folded;
}

RegisterMatch matchRegister(const QString& readName) {
    const QString read = foldedName(readName);
    RegisterMatch match;
    // An empty name would otherwise be ranked by the length of the register's names alone. The
    // result has neither a product nor alternatives.
    if (read.isEmpty())
        return match;
    std::vector<std::pair<int, const RegisterProduct*>> ranked;
    for (const RegisterProduct& product : registerProducts()) {
        const QString name = foldedName(QString::fromUtf8(product.name));
        if (name == read) {
            // The copy holds pointers to string literals, so it costs little and stays valid after
            // the call.
            match.product = product;
            return match;
        }
        ranked.push_back({distance(name, read), &product});
    }
    // Stability makes the table's order the tie-break. "vitaminad" is one edit from both
    // "vitaminad3" and "vitaminac"; the D3 entry stands first and wins. Moving those entries would
    // change the answer.
    std::ranges::stable_sort(ranked, {}, &std::pair<int, const RegisterProduct*>::first);
    // Two letters wrong in a name of six or more is a misreading.
    if (ranked.front().first <= (read.size() >= 6 ? 2 : 1)) {
        // The limit follows the length of the read name, after folding. Under six characters only
        // one edit is allowed, since two would change half of a short word: "Zirc" is corrected to
        // Zinc, but "Zir" is two edits away and stays unknown.
        match.product = *ranked.front().second;
        match.corrected = true;
        return match;
    }
    // Reached only when nothing is close enough; the names are in order of distance, nearest
    // first.
    for (std::size_t i = 0; i < std::min<std::size_t>(5, ranked.size()); ++i)
        match.alternatives.append(QString::fromUtf8(ranked[i].second->name));
    return match;
}

} // namespace zivazivu::standin
