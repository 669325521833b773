// Every text of the strategies that a person reads, in one place: the
// strategies' Japanese names and the whole-sentence patterns of their steps,
// with numbered placeholders ({1}, {2}, ...) that FormatText fills. A
// translation translates each pattern whole; the order of the placeholders
// in it is free. Cells are written r4c1 (row and column from 1), boxes are
// numbered 1 to 9 in reading order. No Qt.
#pragma once

#include <string_view>

namespace marvik::strategies::text {

// ---- Names (the strategy table's second column)

inline constexpr std::string_view hiddenSingleName = "隠れたシングル";
inline constexpr std::string_view nakedSingleName = "裸のシングル";
inline constexpr std::string_view pointingName = "ポインティング";
inline constexpr std::string_view claimingName = "クレーミング";
inline constexpr std::string_view nakedPairName = "裸のペア";
inline constexpr std::string_view hiddenPairName = "隠れたペア";
inline constexpr std::string_view nakedTripleName = "裸のトリプル";
inline constexpr std::string_view hiddenTripleName = "隠れたトリプル";
inline constexpr std::string_view nakedQuadName = "裸のクアッド";
inline constexpr std::string_view hiddenQuadName = "隠れたクアッド";
inline constexpr std::string_view xWingName = "X-Wing";
inline constexpr std::string_view swordfishName = "ソードフィッシュ";
inline constexpr std::string_view jellyfishName = "ジェリーフィッシュ";
inline constexpr std::string_view finnedXWingName = "フィン付き X-Wing";
inline constexpr std::string_view sashimiXWingName = "サシミ X-Wing";
inline constexpr std::string_view finnedSwordfishName = "フィン付きソードフィッシュ";
inline constexpr std::string_view sashimiSwordfishName = "サシミソードフィッシュ";
inline constexpr std::string_view finnedJellyfishName = "フィン付きジェリーフィッシュ";
inline constexpr std::string_view sashimiJellyfishName = "サシミジェリーフィッシュ";
inline constexpr std::string_view skyscraperName = "スカイスクレイパー";
inline constexpr std::string_view twoStringKiteName = "2-ストリングカイト";
inline constexpr std::string_view emptyRectangleName = "エンプティレクタングル";
inline constexpr std::string_view turbotFishName = "ターボットフィッシュ";
inline constexpr std::string_view colourWrapName = "シンプルカラーリング（ラップ）";
inline constexpr std::string_view colourTrapName = "シンプルカラーリング（トラップ）";
inline constexpr std::string_view multiColouringName = "マルチカラーリング";
inline constexpr std::string_view xyWingName = "XY-Wing";
inline constexpr std::string_view xyzWingName = "XYZ-Wing";
inline constexpr std::string_view wWingName = "W-Wing";
inline constexpr std::string_view wxyzWingName = "WXYZ-Wing";
inline constexpr std::string_view uniqueRectangle1Name = "ユニークレクタングル（タイプ1）";
inline constexpr std::string_view uniqueRectangle2Name = "ユニークレクタングル（タイプ2）";
inline constexpr std::string_view uniqueRectangle3Name = "ユニークレクタングル（タイプ3）";
inline constexpr std::string_view uniqueRectangle4Name = "ユニークレクタングル（タイプ4）";
inline constexpr std::string_view hiddenUniqueRectangleName = "隠れたユニークレクタングル";
inline constexpr std::string_view bugPlusOneName = "BUG+1";
inline constexpr std::string_view xChainName = "X-チェーン";
inline constexpr std::string_view xyChainName = "XY-チェーン";
inline constexpr std::string_view alternatingChainName = "交互推論チェーン（AIC）";
inline constexpr std::string_view alsXZName = "ALS-XZ";
inline constexpr std::string_view alsXYWingName = "ALS-XY-Wing";
inline constexpr std::string_view contradictionNetName = "矛盾ネット";
inline constexpr std::string_view cellForcingName = "セル・フォーシングチェーン";
inline constexpr std::string_view unitForcingName = "ユニット・フォーシングチェーン";
inline constexpr std::string_view digitForcingName = "数字フォーシングチェーン";
inline constexpr std::string_view nestedContradictionNetName = "入れ子の矛盾ネット";

// ---- Parts: cells, units, lists, conclusions, chain literals

inline constexpr std::string_view cellName = "r{1}c{2}";
inline constexpr std::string_view rowName = "{1} 行目";
inline constexpr std::string_view columnName = "{1} 列目";
inline constexpr std::string_view boxName = "ボックス {1}";
// Between the items of a list of cells, digits, units or conclusions.
inline constexpr std::string_view listSeparator = "、";
inline constexpr std::string_view placeConclusion = "{1} に {2} を入れる";
inline constexpr std::string_view ruleOutConclusion = "{1} から {2} を除外";
// Chains and forcing: a candidate true or false, a group (one of its cells
// holds the digit) true or false, and the arrow between two facts.
inline constexpr std::string_view candidateOn = "{1}={2}";
inline constexpr std::string_view candidateOff = "{1}≠{2}";
inline constexpr std::string_view groupOn = "[{1}]={2}";
inline constexpr std::string_view groupOff = "[{1}]≠{2}";
inline constexpr std::string_view implies = " → ";
// A digit placed as the last place in a unit: "r2c5=7（2 行目）".
inline constexpr std::string_view hiddenSingleFact = "{1}（{2}）";
inline constexpr std::string_view alsName = "{1}（{2}）";
// The cells of one colour of a colouring.
inline constexpr std::string_view colourGroup = "［{1}］";

// ---- The steps

// {1} unit, {2} digit, {3} cell.
inline constexpr std::string_view hiddenSingle =
    "{1} で {2} を入れられるマスは {3} だけなので、{3} に {2} を入れる";
// {1} cell, {2} digit.
inline constexpr std::string_view nakedSingle = "{1} の候補は {2} だけなので、{1} に {2} を入れる";
// {1} box (line), {2} digit, {3} line (box), {4} cells, {5} conclusion.
inline constexpr std::string_view pointing =
    "{1} の {2} は {3} と重なるマス（{4}）にしかないので、{5}";
inline constexpr std::string_view claiming =
    "{1} の {2} は {3} と重なるマス（{4}）にしかないので、{5}";
// {1} and {2} cells, {3} and {4} digits, {5} conclusion.
inline constexpr std::string_view nakedPair = "{1} と {2} の {3} と {4} のペアで {5}";
// {1} unit, {2} cells, {3} digits, {4} conclusion.
inline constexpr std::string_view nakedTriple =
    "{1} の {2} は 3 マスとも候補が {3} の中だけなので、{4}";
inline constexpr std::string_view nakedQuad =
    "{1} の {2} は 4 マスとも候補が {3} の中だけなので、{4}";
// {1} unit, {2} and {3} digits, {4} cells, {5} conclusion.
inline constexpr std::string_view hiddenPair =
    "{1} で {2} と {3} を入れられるマスは {4} だけなので、{5}";
// {1} unit, {2} digits, {3} cells, {4} conclusion.
inline constexpr std::string_view hiddenTriple =
    "{1} で {2} を入れられるマスは {3} の 3 マスだけなので、{4}";
inline constexpr std::string_view hiddenQuad =
    "{1} で {2} を入れられるマスは {3} の 4 マスだけなので、{4}";
// {1} base lines, {2} digit, {3} cover lines, {4} conclusion.
inline constexpr std::string_view fish = "{1} の {2} はどれも {3} にしかないので、{4}";
// {1} base lines, {2} digit, {3} cover lines, {4} fins, {5} conclusion.
inline constexpr std::string_view finnedFish =
    "{1} の {2} は {3} とフィン {4} にしかない。フィンに {2} がなければ魚の形、あればフィンと同じ"
    "ボックスなので、どちらでも {5}";
// {1} first unit, {2} digit, {3} {4} its two cells, {5} second unit, {6} {7}
// its two cells, {8} conclusion; {3} and {6} cannot both hold the digit.
inline constexpr std::string_view skyscraper =
    "{1} の {2} は {3} か {4}、{5} の {2} は {6} か {7} にしかない。{3} と {6} は同じ線上で"
    "両方には入らないので、{4} か {7} に {2} が入り、{8}";
inline constexpr std::string_view twoStringKite =
    "{1} の {2} は {3} か {4}、{5} の {2} は {6} か {7} にしかない。{3} と {6} は同じボックスで"
    "両方には入らないので、{4} か {7} に {2} が入り、{8}";
inline constexpr std::string_view turbotFish =
    "{1} の {2} は {3} か {4}、{5} の {2} は {6} か {7} にしかない。{3} と {6} は同じ行・列・"
    "ボックスにあって両方には入らないので、{4} か {7} に {2} が入り、{8}";
// {1} box, {2} digit, {3} row, {4} column, {5} line of the link, {6} its end
// on the box's line, {7} its other end, {8} conclusion.
inline constexpr std::string_view emptyRectangle =
    "{1} の {2} はすべて {3} か {4} にある。{5} の {2} は {6} か {7} にしかない。{6} なら {1} の "
    "{2} は {4} に入り、{7} ならそれと同じ線上なので、どちらでも {8}";
// {1} digit, {2} {3} the two colours, {4} {5} two cells of one colour, {6}
// conclusion.
inline constexpr std::string_view colourWrap =
    "{1} を強リンクで二色 {2} と {3} に塗ると、{4} と {5} "
    "が同じ色で同じ行・列・ボックスにあるのでその色は偽、{6}";
// {1} digit, {2} {3} the two colours, {4} conclusion.
inline constexpr std::string_view colourTrap =
    "{1} を強リンクで二色 {2} と {3} "
    "に塗ると、どちらかの色が正しいので、両方の色と同じ行・列・ボックスにあるマスは {1} "
    "にならず、{4}";
// {1} digit, {2} {3} colours of two colourings that see each other, {4} {5}
// their opposite colours, {6} conclusion.
inline constexpr std::string_view multiColouring =
    "{1} の二つの塗り分けで {2} と {3} は同時には正しくないので、{4} か {5} の色が正しく、{6}";
inline constexpr std::string_view multiColouringWrap =
    "{1} の二つの塗り分けで {2} は {3} とも {5} とも同時には正しくなれないので偽、{6}";
// {1} pivot, {2} its digits, {3} {5} pincers, {4} {6} their digits, {7} the
// digit ruled out, {8} conclusion.
inline constexpr std::string_view xyWing =
    "{1}（{2}）を軸に {3}（{4}）と {5}（{6}）: 軸がどちらでも {3} か {5} に {7} が入るので、{8}";
inline constexpr std::string_view xyzWing =
    "{1}（{2}）を軸に {3}（{4}）と {5}（{6}）: 三つのどれかに {7} が入るので、{8}";
// {1} {2} the two cells, {3} their digits, {4} unit of the strong link, {5}
// its digit, {6} {7} its ends, {8} the other digit, {9} conclusion.
inline constexpr std::string_view wWing =
    "{1} と {2} の候補はどちらも {3}。{4} の {5} は {6} か {7} にしかないので {1} と {2} の両方が "
    "{5} にはならず、どちらかが {8} になり、{9}";
// {1} four cells, {2} their digits, {3} the free digit, {4} its cells, {5}
// conclusion.
inline constexpr std::string_view wxyzWing =
    "{1} の 4 マスの候補は {2} の 4 つだけで、{3} 以外の数字は 4 マスに 2 度は入らないので、{4} の"
    "どれかに {3} が入り、{5}";
// {1} corners, {2} the two digits, {3} the corner with more, {4} conclusion.
inline constexpr std::string_view uniqueRectangle1 =
    "{1} は {2} の長方形で、{3} 以外の候補は {2} だけ。{3} も {2} だけになると解が一つに決まらない"
    "ので、{4}";
// {1} corners, {2} the two digits, {3} the roofs, {4} their extra digit, {5}
// conclusion.
inline constexpr std::string_view uniqueRectangle2 =
    "{1} は {2} の長方形で、{3} には {4} もある。{4} がどちらにも入らないと解が一つに決まらない"
    "ので、どちらかに {4} が入り、{5}";
// {1} corners, {2} the two digits, {3} the roofs, {4} their extra digits, {5}
// the other cells, {6} unit, {7} the digits taken, {8} conclusion.
inline constexpr std::string_view uniqueRectangle3 =
    "{1} は {2} の長方形で、解が一つに決まるには {3} のどちらかに {4} のどれかが入る。それと {5} "
    "で {6} の {7} が埋まるので、{8}";
// {1} corners, {2} the two digits, {3} unit, {4} digit only in the roofs,
// {5} the roofs, {6} the other digit, {7} conclusion.
inline constexpr std::string_view uniqueRectangle4 =
    "{1} は {2} の長方形で、{3} の {4} は {5} にしかないのでどちらかが {4}。もう一方が {6} だと"
    "解が一つに決まらないので、{7}";
// {1} corners, {2} the two digits, {3} the corner of two candidates, {4} the
// opposite corner, {5} the digit ruled out, {6} the other digit, {7} {8} the
// opposite corner's neighbours in the rectangle, {9} conclusion.
inline constexpr std::string_view hiddenUniqueRectangle =
    "{1} は {2} の長方形で、{4} の行と列の {6} は長方形の中にしかない。{4} が {5} なら {7} と {8} "
    "が {6}、{3} が {5} になり解が一つに決まらないので、{9}";
// {1} cell, {2} digit.
inline constexpr std::string_view bugPlusOne =
    "{1} 以外のマスはどれも候補が 2 つで、{1} の行・列・ボックスには {2} が 3 つずつある。{1} が "
    "{2} でないと解が一つに決まらないので、{1} に {2} を入れる";
// {1} start of the chain (true), {2} its end, {3} the implications from
// the start false to the end true, {4} conclusion.
inline constexpr std::string_view xChain = "{1} でなければ {2}（{3}）。どちらかは正しいので、{4}";
inline constexpr std::string_view xyChain = "{1} でなければ {2}（{3}）。どちらかは正しいので、{4}";
inline constexpr std::string_view alternatingChain =
    "{1} でなければ {2}（{3}）。どちらかは正しいので、{4}";
// {1} {2} the two sets, {3} the digit they cannot both hold, {4} the digit
// in one of them, {5} conclusion.
inline constexpr std::string_view alsXZ =
    "ALS A = {1} と B = {2} は {3} を両方には持てない。{3} を持たない方には {4} が入るので、{5}";
// {1} pivot set, {2} {3} the wings, {4} digit between {2} and the pivot,
// {5} between {3} and the pivot, {6} digit in one wing, {7} conclusion.
inline constexpr std::string_view alsXYWing =
    "ALS A = {2}、B = {3}、C = {1}。A と C は {4} を、B と C は {5} を同時には持てない。A に {6} "
    "がなければ A に {4}、C に {5}、B に {6} が入るので、A か B に {6} が入り、{7}";
// Forcing: the reason of a contradiction.
inline constexpr std::string_view clashEmptyCell = "{1} に入る数字がない";
inline constexpr std::string_view clashNoPlace = "{1} に {2} を入れるマスがない";
inline constexpr std::string_view clashBothWays = "{1} に {2} が入り、かつ入らない";
// A branch: {1} its assumption, {2} the facts that follow, in order, {3} the
// contradiction.
inline constexpr std::string_view forcingBranch = "{1} のとき: {2}";
inline constexpr std::string_view forcingBranchClash = "{1} のとき: {2} → 矛盾（{3}）";
inline constexpr std::string_view forcingBranchClashAtOnce = "{1} のとき: 矛盾（{3}）";
// {1} the assumption, {2} conclusion.
inline constexpr std::string_view contradictionNet = "{1} とすると矛盾するので、{2}";
// The same, where a branch also rules out candidates whose placing leads to
// a contradiction on a branch inside it.
inline constexpr std::string_view nestedContradictionNet =
    "{1} とすると（内側の仮定の矛盾も使って）矛盾するので、{2}";
// A fact of a branch found by a branch inside it: {1} the fact, {2} the
// inner assumption, {3} the facts that follow from it, {4} the contradiction.
inline constexpr std::string_view nestedFact = "{1}［{2} とすると {3} → 矛盾（{4}）］";
inline constexpr std::string_view nestedFactAtOnce = "{1}［{2} とすると矛盾（{3}）］";
// {1} cell, {2} its candidates, {3} the fact, {4} conclusion.
inline constexpr std::string_view cellForcing =
    "{1} にどの候補（{2}）を入れても {3} になるので、{4}";
// {1} unit, {2} digit, {3} its places, {4} the fact, {5} conclusion.
inline constexpr std::string_view unitForcing =
    "{1} の {2} をどこ（{3}）に入れても {4} になるので、{5}";
// {1} {2} the candidate true and false, {3} the fact, {4} conclusion.
inline constexpr std::string_view digitForcing = "{1} でも {2} でも {3} になるので、{4}";

}  // namespace marvik::strategies::text
