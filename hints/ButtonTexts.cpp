/*
 * Keeps every button's texts in one table, one row per Button, and finds a row by position instead
 * of searching. Row i must belong to the button numbered i + 1. A compile-time check walks the
 * table and stops the build when a row is out of place, so TextOf can index straight in.
 * AccessibleName joins a row's caption and short name for screen readers.
 */
#include "hints/ButtonTexts.h"

namespace marvik {

// Rows go in the buttons' number order, not grouped by kind: Quit sits between CrossBandXWings and
// PairChains. Captions repeat (口 and * each appear on a mark button and on a fill button), so only
// the object name tells those buttons apart. A new button needs its row at the index of its
// number, and the count 29 must be raised both here and in the header's declaration.
constexpr std::array<ButtonText, 29> buttonTexts{{
    {Button::ProblemEntry, "問題入力", "problemEntryButton", "", ""},
    {Button::AnswerEntry, "答え入力", "answerEntryButton", "", ""},
    {Button::KeepSnapshot, "一時保存", "keepSnapshotButton", "", ""},
    {Button::RestoreSnapshot, "戻す", "restoreSnapshotButton", "", ""},
    {Button::MarkBoxHiddenSingles, "口", "markBoxHiddenSinglesButton",
     "ボックスの隠れたシングルに印",
     "ボックスの中で、ある数字を入れられるマスが 1 つしかないとき、そのマスに四角の印を付けます。"
     "数字は書き込みません。"},
    {Button::MarkNakedSingles, "*", "markNakedSinglesButton", "候補が 1 つのマスに印",
     "候補が 1 つだけ残ったマス（裸のシングル）に丸の印を付けます。数字は書き込みません。"},
    {Button::MarkRowHiddenSingles, "横", "markRowHiddenSinglesButton", "行の隠れたシングルに印",
     "行の中で、ある数字を入れられるマスが 1 つしかないとき、そのマスに横線の印を付けます。"
     "数字は書き込みません。"},
    {Button::MarkColumnHiddenSingles, "縦", "markColumnHiddenSinglesButton",
     "列の隠れたシングルに印",
     "列の中で、ある数字を入れられるマスが 1 つしかないとき、そのマスに縦線の印を付けます。"
     "数字は書き込みません。"},
    {Button::FillBoxHiddenSingles, "口", "fillBoxHiddenSinglesButton",
     "ボックスの隠れたシングルを埋める",
     "ボックスの中で、ある数字を入れられるマスが 1 "
     "つしかないとき、そのマスにその数字を書き込みます。"
     "書き込めるマスがなくなるまで繰り返し、最後に重複がないか調べます。"},
    {Button::FillSingles, "*", "fillSinglesButton", "シングルを埋める",
     "候補が 1 "
     "つだけ残ったマスと、列や行の中である数字を入れられる唯一のマスに、その数字を書き込みます。"
     "押したときの候補から分かるマスだけを埋め、最後に重複がないか調べます。"},
    {Button::Pointing, "複合1", "pointingButton", "ボックスの候補が一列に並ぶとき",
     "ボックスの中で、ある数字の候補が 2 マスか 3 マスにしかなく、それが同じ行（または列）に"
     "並んでいるとき、その行（列）のボックスの外のマスからその数字を消します。"},
    {Button::Claiming, "複合2", "claimingButton", "行や列の候補が 1 つのボックスに収まるとき",
     "行（または列）の中で、ある数字の候補が 1 つのボックスの中にしかないとき、そのボックスの"
     "他の 2 行（2 列）からその数字を消します。ただし、その 2 行（2 列）のどちらも、残り 2 つの"
     "ボックスの両方にその数字の候補を持つときだけです。"},
    {Button::BoxHiddenPairs, "口21", "boxHiddenPairsButton", "ボックスの隠れたペア",
     "ボックスの中で、2 つの数字がどちらも同じ 2 マスにしか入らないペアを探し、その 2 マスから"
     "他の候補を消します。"},
    {Button::RowNakedPairs, "横21", "rowNakedPairsButton", "行の裸のペア",
     "行の中で、候補がちょうど同じ 2 つの数字だけの 2 マスを探し、その 2 つの数字を行の他のマス"
     "から消します。"},
    {Button::ColumnNakedPairs, "縦21", "columnNakedPairsButton", "列の裸のペア",
     "列の中で、候補がちょうど同じ 2 つの数字だけの 2 マスを探し、その 2 つの数字を列の他のマス"
     "から消します。"},
    {Button::BoxNakedPairs, "口22", "boxNakedPairsButton", "ボックスの裸のペア",
     "ボックスの中で、候補がちょうど同じ 2 つの数字だけの 2 マスを探し、その 2 つの数字を"
     "ボックスの他のマスから消します。"},
    {Button::RowHiddenPairs, "横22", "rowHiddenPairsButton", "行の隠れたペア",
     "行の中で、2 つの数字がどちらも同じ 2 マスにしか入らないペアを探し、その 2 マスから他の候補"
     "を消します。"},
    {Button::ColumnHiddenPairs, "縦22", "columnHiddenPairsButton", "列の隠れたペア",
     "列の中で、2 つの数字がどちらも同じ 2 マスにしか入らないペアを探し、その 2 マスから他の候補"
     "を消します。"},
    {Button::BoxNakedTriples, "口3", "boxNakedTriplesButton", "ボックスの裸のトリプル",
     "ボックスの中で、候補が 2 つ以上あり、どれも同じ 3 つの数字の中に収まる 3 マスを探し、"
     "その 3 つの数字をボックスの他のマスから消します。ボックスの 1 行や 1 列にそろった 3 マスは"
     "調べません。"},
    {Button::RowTriples, "横3", "rowTriplesButton", "行のトリプル",
     "行の中で、候補が同じ 3 つの数字のうち 2 つか 3 つだけの 3 マスを探し、その 3 つの数字を行の"
     "他のマスから消します。続けて、ボックスの中で 3 つの数字がどれもボックス内の同じ 1 行の"
     " 3 マスにしか入らないとき、その 3 マスから他の候補を消します。"},
    {Button::ColumnTriples, "縦3", "columnTriplesButton", "列のトリプル",
     "列の中で、候補が同じ 3 つの数字のうち 2 つか 3 つだけの 3 マスを探し、その 3 つの数字を列の"
     "他のマスから消します。続けて、ボックスの中で 3 つの数字がどれもボックス内の同じ 1 列の"
     " 3 マスにしか入らないとき、その 3 マスから他の候補を消します。"},
    {Button::RowNakedQuads, "横4", "rowNakedQuadsButton", "行の裸のクワッド",
     "行の中で、候補が 2 つ以上あり、どれも同じ 4 つの数字の中に収まる 4 マスを探し、その 4 つの"
     "数字を行の他のマスから消します。"},
    {Button::ColumnNakedQuads, "縦4", "columnNakedQuadsButton", "列の裸のクワッド",
     "列の中で、候補が 2 つ以上あり、どれも同じ 4 つの数字の中に収まる 4 マスを探し、その 4 つの"
     "数字を列の他のマスから消します。"},
    {Button::RowNakedQuints, "横5", "rowNakedQuintsButton", "行の裸のクインタプル",
     "行の中で、候補が 2 つ以上あり、どれも同じ 5 つの数字の中に収まる 5 マスを探し、その 5 つの"
     "数字を行の他のマスから消します。"},
    {Button::ColumnNakedQuints, "縦5", "columnNakedQuintsButton", "列の裸のクインタプル",
     "列の中で、候補が 2 つ以上あり、どれも同じ 5 つの数字の中に収まる 5 マスを探し、その 5 つの"
     "数字を列の他のマスから消します。"},
    {Button::CrossBandXWings, "＃4", "crossBandXWingsButton", "3 列の組をまたぐ X ウィング",
     "ある数字の候補が 2 つの列でちょうど同じ 2 行にだけあり（長方形の 4 隅）、その 2 列が違う"
     " 3 列の組にあるとき、その 2 行のうち残りの 3 列の組のマスからその数字を消します。行と列を"
     "入れ替えた形も探します。"},
    {Button::Quit, "終了", "quitButton", "", ""},
    {Button::PairChains, "変4", "pairChainsButton", "ボックスを通るペアの鎖",
     "同じ 2 つの候補だけを持つ 4 マスの鎖を探します: ボックスの中で行も列も違う 2 マスと、"
     "その一方と同じ行（または列）、もう一方と同じ列（または行）にあるボックスの外の 2 マス。"
     "外の 2 マスの一方と同じ列、もう一方と同じ行にあるマスから、その 2 つの数字を消します。"},
    {Button::TarselWings, "Tarsel", "tarselWingsButton", "ターセル・ウィング",
     "同じ 2 つの候補だけを持つ 3 マス（ボックスの中で行も列も違う 2 マスと、その一方の要のマスと"
     "同じ行か列にあるボックスの外のマス）と、ある数字がちょうど 2 マスにしか入らない行か列を"
     "組み合わせ、要のマスは残して、他の 2 マスからその数字を消します。"},
}};

// The table is in number order.
static_assert([] {
    // Runs while compiling, since buttonTexts is constexpr. A row placed out of order, or a button
    // listed twice, leaves some index that disagrees with its number, and the static_assert fails.
    for (std::size_t i = 0; i < buttonTexts.size(); ++i) {
        // For example, the fifth row must hold the button numbered 5, MarkBoxHiddenSingles, and
        // the last row must hold TarselWings as number 29.
        if (NumberOf(buttonTexts[i].button) != static_cast<int>(i) + 1) {
            return false;
        }
    }
    return true;
}());

// Number n sits at index n - 1, as the order check guarantees. The button's number must be from 1
// to 29 to stay inside the table.
const ButtonText& TextOf(Button button) {
    return buttonTexts[static_cast<std::size_t>(NumberOf(button) - 1)];
}

// The caption, one space, then the short name: FillSingles gives "* シングルを埋める".
std::string AccessibleName(const ButtonText& text) {
    return std::string(text.caption) + " " + std::string(text.name);
}

}  // namespace marvik
