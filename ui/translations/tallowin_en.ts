<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>FileWords</name>
    <message>
        <source>ｽﾃｰｼﾞの横幅</source>
        <translation>stage width</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞの縦幅</source>
        <translation>stage height</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞの人数</source>
        <translation>number of players of the stage</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞのﾀｲﾄﾙ</source>
        <translation>stage title</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 のｽﾀｰﾄ位置</source>
        <translation>start square of player %1</translation>
    </message>
    <message>
        <source>ﾍﾟｱ %1 の %2 番目の値</source>
        <translation>value %2 of pair %1</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>sign</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>出口の数</source>
        <translation>number of exits</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟ先の数</source>
        <translation>number of warp targets</translation>
    </message>
    <message>
        <source>出口 %1</source>
        <translation>exit %1</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟ先 %1</source>
        <translation>warp target %1</translation>
    </message>
    <message>
        <source>ﾏｽの金額</source>
        <translation>amounts of the squares</translation>
    </message>
    <message>
        <source>お金の授受</source>
        <translation>payment</translation>
    </message>
    <message>
        <source>金額の定着</source>
        <translation>settled amounts</translation>
    </message>
    <message>
        <source>ﾀｰﾝの制限</source>
        <translation>round limit</translation>
    </message>
    <message>
        <source>金額の変化の割合</source>
        <translation>amount step</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰの人数</source>
        <translation>number of players</translation>
    </message>
    <message>
        <source>最高額</source>
        <translation>highest amount</translation>
    </message>
    <message>
        <source>最低額</source>
        <translation>lowest amount</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の名前</source>
        <translation>name of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の担当</source>
        <translation>controller of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の所持金</source>
        <translation>money of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の位置</source>
        <translation>square of player %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1 の前の位置</source>
        <translation>previous square of player %1</translation>
    </message>
    <message>
        <source>残りの歩数</source>
        <translation>steps left</translation>
    </message>
    <message>
        <source>手番のﾌﾟﾚｲﾔｰ</source>
        <translation>player to move</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <translation>round</translation>
    </message>
    <message>
        <source>ﾀｰﾝの段階</source>
        <translation>phase of the round</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳのﾀｲﾄﾙ</source>
        <translation>window title</translation>
    </message>
    <message>
        <source>ﾏｽ (%1, %2) の%3</source>
        <translation>%3 of square (%1, %2)</translation>
    </message>
    <message>
        <source>%1 (x)</source>
        <translation>%1 (x)</translation>
    </message>
    <message>
        <source>%1 (y)</source>
        <translation>%1 (y)</translation>
    </message>
    <message>
        <source>通常のﾌｧｲﾙではありません</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開けません (%1)</source>
        <translation>The file cannot be opened (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読めません (%1)</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが %1 MiB を超えています</source>
        <translation>The file is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>%1 の前でﾌｧｲﾙが終わっています</source>
        <translation>The file ends where the %1 belongs.</translation>
    </message>
    <message>
        <source>%1: %2 の引用符がその行で閉じていません</source>
        <translation>%1: the quote of %2 is not closed on its line.</translation>
    </message>
    <message>
        <source>%1: %2 の閉じた引用符の後に文字があります</source>
        <translation>%1: %2 has text after its closing quote.</translation>
    </message>
    <message>
        <source>%1: 数値が空です</source>
        <translation>%1: the number is empty.</translation>
    </message>
    <message>
        <source>%1: %2 は数値ではありません</source>
        <translation>%1: %2 is not a number.</translation>
    </message>
    <message>
        <source>%1: %2 は %3 から %4 までの範囲にありません</source>
        <translation>%1: %2 is not between %3 and %4.</translation>
    </message>
    <message>
        <source>%1: %2 は %3 ﾋﾞｯﾄに収まりません (%4 から %5 まで)</source>
        <translation>%1: %2 does not fit in %3 bits (%4 to %5).</translation>
    </message>
    <message>
        <source>%1: (%2, %3) は %4×%5 のｽﾃｰｼﾞの外です</source>
        <translation>%1: (%2, %3) is outside the %4×%5 stage.</translation>
    </message>
    <message>
        <source>%1: 文字が長すぎます (Shift-JIS で %2 ﾊﾞｲﾄ、%3 ﾊﾞｲﾄまで)</source>
        <translation>%1: the text is too long (%2 bytes of Shift-JIS, at most %3).</translation>
    </message>
    <message>
        <source>%1: ﾊﾞｲﾄ %2 は Shift-JIS の文字ではありません</source>
        <translation>%1: the bytes %2 are not Shift-JIS.</translation>
    </message>
    <message>
        <source>%1: 改行はﾌｧｲﾙに書けません</source>
        <translation>%1: a line break cannot be written in the file.</translation>
    </message>
    <message>
        <source>%1: 「%2」は Shift-JIS にない文字です</source>
        <translation>%1: &quot;%2&quot; has no Shift-JIS code.</translation>
    </message>
    <message>
        <source>ﾘﾝｸ %1 は、誰でも書き込めるｽﾃｨｯｷｰﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸです</source>
        <translation>The link %1 is another user&apos;s, in a sticky folder that all may write.</translation>
    </message>
    <message>
        <source>ｼﾝﾎﾞﾘｯｸﾘﾝｸが多すぎます</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙには書き込めません (%1)</source>
        <translation>The file may not be written (%1).</translation>
    </message>
    <message>
        <source>このﾌｧｲﾙには別の保存が進んでいます</source>
        <translation>Another save of this file is under way.</translation>
    </message>
    <message>
        <source>ﾌｫﾙﾀﾞ %1 に新しいﾌｧｲﾙを作れません (%2)</source>
        <translation>No new file can be made in the folder %1 (%2).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに書き込めません (%1)</source>
        <translation>The file cannot be written (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙをﾃﾞｨｽｸに書き込めません (%1)</source>
        <translation>The file cannot be written to the disk (%1).</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを置き換えられません (%1)</source>
        <translation>The file cannot be replaced (%1).</translation>
    </message>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1, line %2</translation>
    </message>
</context>
</TS>
