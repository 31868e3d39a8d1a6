<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>tw::editor::EditorWindow</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>保存されていない変更</translation>
    </message>
    <message>
        <source>Tallowin Stage Editor</source>
        <translation>Tallowin ステージエディタ</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>塗る</translation>
    </message>
    <message>
        <source>Draw Exits Both Ways</source>
        <translation>出口を双方向に引く</translation>
    </message>
    <message>
        <source>Draw Exit</source>
        <translation>出口を引く</translation>
    </message>
    <message>
        <source>Pick Warp Target</source>
        <translation>ワープ先を選ぶ</translation>
    </message>
    <message>
        <source>Move Start Square</source>
        <translation>スタートマスを移動</translation>
    </message>
    <message>
        <source>Change Kind</source>
        <translation>種類を変更</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>符号を変更</translation>
    </message>
    <message>
        <source>Change Amount</source>
        <translation>金額を変更</translation>
    </message>
    <message>
        <source>Remove Exit</source>
        <translation>出口を削除</translation>
    </message>
    <message>
        <source>Clear Warp Target</source>
        <translation>ワープ先を消す</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;1x</source>
        <translation>1倍(&amp;1)</translation>
    </message>
    <message>
        <source>Zoom &amp;2x</source>
        <translation>2倍(&amp;2)</translation>
    </message>
    <message>
        <source>Zoom &amp;4x</source>
        <translation>4倍(&amp;4)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&amp;Paint</source>
        <translation>塗る(&amp;P)</translation>
    </message>
    <message>
        <source>Draw &amp;Exits</source>
        <translation>出口を引く(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Move Start Squares</source>
        <translation>スタートマスを移動(&amp;M)</translation>
    </message>
    <message>
        <source>Drag a seat&apos;s piece to its new start square</source>
        <translation>コマを新しいスタートマスへドラッグします</translation>
    </message>
    <message>
        <source>Drag from a square to the next; with Shift the exit goes both ways</source>
        <translation>マスから次のマスへドラッグします。Shift を押すと双方向になります</translation>
    </message>
    <message>
        <source>Pick &amp;Warp Target</source>
        <translation>ワープ先を選ぶ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Stage</source>
        <translation>ステージ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <translation>プレイ(&amp;L)</translation>
    </message>
    <message>
        <source>Si&amp;mulate...</source>
        <translation>シミュレーション(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Making Stages</source>
        <translation>ステージの作り方(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About Tallowin Stage Editor</source>
        <translation>Tallowin ステージエディタについて</translation>
    </message>
    <message>
        <source>Tallowin Stage Editor
Makes and changes the stages of Tallowin.</source>
        <translation>Tallowin ステージエディタ
Tallowin のステージを作成・編集します。</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (キー %2)</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>マス</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>シミュレーション</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>警告 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>%1[*] - Tallowin Stage Editor</source>
        <translation>%1[*] - Tallowin ステージエディタ</translation>
    </message>
    <message>
        <source>Could not open the stage:
%1</source>
        <translation>ステージを開けませんでした:
%1</translation>
    </message>
    <message>
        <source>The stage is not saved: the game could not load it. Mend the errors in the Problems panel first.

%1</source>
        <translation>ステージは保存されていません。このままではゲームが読み込めません。先に「問題」パネルのエラーを直してください。

%1</translation>
    </message>
    <message>
        <source>Could not save the stage:
%1</source>
        <translation>ステージを保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Save Stage As</source>
        <translation>名前を付けてステージを保存</translation>
    </message>
    <message>
        <source>Open Stage</source>
        <translation>ステージを開く</translation>
    </message>
    <message>
        <source>New Stage</source>
        <translation>新しいステージ</translation>
    </message>
    <message>
        <source>Stage Properties</source>
        <translation>ステージのプロパティ</translation>
    </message>
    <message>
        <source>Change Stage Properties</source>
        <translation>ステージのプロパティを変更</translation>
    </message>
    <message>
        <source>Choose a warp square first.</source>
        <translation>先にワープマスを選んでください。</translation>
    </message>
    <message>
        <source>Click the square the warp leads to (Esc: cancel).</source>
        <translation>ワープ先のマスをクリックしてください (Esc: 取り消し)。</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Could not start the game (%1).</source>
        <translation>ゲームを起動できませんでした (%1)。</translation>
    </message>
    <message>
        <source>The game could not load this stage; mend the errors in the Problems panel first.</source>
        <translation>このステージはゲームが読み込めません。先に「問題」パネルのエラーを直してください。</translation>
    </message>
    <message>
        <source>Making Stages - Tallowin Help</source>
        <translation>ステージの作り方 - Tallowin ヘルプ</translation>
    </message>
    <message>
        <source>Tallowin stages (*.TWS *.tws)</source>
        <translation>Tallowin ステージ (*.TWS *.tws)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Leave them as they are</source>
        <translation>このままにする</translation>
    </message>
    <message>
        <source>Clear Exits of Ground</source>
        <translation>地面の出口を消す</translation>
    </message>
    <message>
        <source>Money Squares to Path Squares</source>
        <translation>お金マスを道にする</translation>
    </message>
    <message>
        <source>(%1, %2) has ten exits, as many as a square holds.</source>
        <translation>(%1, %2) の出口は 10 個で、これ以上は置けません。</translation>
    </message>
    <message>
        <source>(%1, %2) has an exit to (%3, %4) already.</source>
        <translation>(%1, %2) にはすでに (%3, %4) への出口があります。</translation>
    </message>
    <message>
        <source>Paste &amp;Kinds Only</source>
        <translation>種類だけ貼り付け(&amp;K)</translation>
    </message>
    <message>
        <source>Kinds, signs and amounts; the squares keep their exits and warps</source>
        <translation>種類・符号・金額だけを貼り付け、マスの出口とワープはそのまま残します</translation>
    </message>
    <message>
        <source>The stage changed, and the last run&apos;s figures are gone: Stage &gt; Simulate plays it again.</source>
        <translation>ステージが変わったので、前回の結果は消しました。ステージ &gt; シミュレーション でもう一度行えます。</translation>
    </message>
    <message numerus="yes">
        <source>%n Ground square(s) keep their exits, though Ground is off the track.</source>
        <translation>
            <numerusform>地面のマス %n 個に出口が残っています (地面はコースの外です)。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Clear Their Exits</source>
        <translation>出口を消す(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>%n money square(s) belong to seats not in play.</source>
        <translation>
            <numerusform>参加していないプレイヤーのお金マスが %n 個あります。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Make Them Path Squares</source>
        <translation>道マスにする(&amp;M)</translation>
    </message>
    <message>
        <source>The stage is not saved: a stage file cannot hold its title. Mend it in Stage &gt; Properties.

%1</source>
        <translation>ステージは保存されていません。このタイトルはステージファイルに書けません。ステージ &gt; プロパティ で直してください。

%1</translation>
    </message>
    <message>
        <source>Paste Kinds Only</source>
        <translation>種類だけ貼り付け</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>マス目の線を表示(&amp;G)</translation>
    </message>
    <message>
        <source>&lt;as opened&gt;</source>
        <translation>&lt;開いたとき&gt;</translation>
    </message>
    <message>
        <source>History</source>
        <translation>編集の履歴</translation>
    </message>
    <message>
        <source>Draw Path Both Ways</source>
        <translation>道筋に出口を双方向に引く</translation>
    </message>
    <message>
        <source>Draw Path</source>
        <translation>道筋に出口を引く</translation>
    </message>
    <message>
        <source>Draw Pat&amp;h</source>
        <translation>道筋に出口を引く(&amp;H)</translation>
    </message>
    <message>
        <source>Drag along a run of squares to lay exits from each to the next; with Shift both ways</source>
        <translation>マスの並びに沿ってドラッグすると、各マスから次のマスへ出口を引きます。Shift を押すと双方向になります</translation>
    </message>
    <message>
        <source>Make Exits &amp;Two-Way</source>
        <translation>出口を双方向にする(&amp;T)</translation>
    </message>
    <message>
        <source>Make Exits Two-Way</source>
        <translation>出口を双方向にする</translation>
    </message>
    <message>
        <source>Each exit between selected squares gains its way back</source>
        <translation>選んだマスどうしの出口それぞれに戻り道を足します</translation>
    </message>
    <message>
        <source>&amp;Reverse Exits</source>
        <translation>出口の向きを逆にする(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse Exits</source>
        <translation>出口の向きを逆にする</translation>
    </message>
    <message>
        <source>Each one-way exit between selected squares turns round</source>
        <translation>選んだマスどうしの一方通行の出口の向きを逆にします</translation>
    </message>
    <message>
        <source>Show &amp;Heatmap</source>
        <translation>ヒートマップを表示(&amp;H)</translation>
    </message>
    <message>
        <source>Paint Rectangle</source>
        <translation>長方形に塗る</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Paint &amp;Rectangle</source>
        <translation>長方形に塗る(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>塗りつぶし(&amp;F)</translation>
    </message>
    <message>
        <source>Drag out a rectangle: every square in it takes the palette&apos;s kind</source>
        <translation>長方形をドラッグすると、その中のすべてのマスがパレットの種類になります</translation>
    </message>
    <message>
        <source>Click a square: it and the squares of its kind joined to it take the palette&apos;s kind</source>
        <translation>マスをクリックすると、そのマスとつながった同じ種類のマスがパレットの種類になります</translation>
    </message>
    <message>
        <source>Insert Rows &amp;Above</source>
        <translation>上に行を挿入(&amp;A)</translation>
    </message>
    <message>
        <source>Insert Rows &amp;Below</source>
        <translation>下に行を挿入(&amp;B)</translation>
    </message>
    <message>
        <source>Insert Columns &amp;Left</source>
        <translation>左に列を挿入(&amp;L)</translation>
    </message>
    <message>
        <source>Insert Columns &amp;Right</source>
        <translation>右に列を挿入(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete Rows</source>
        <translation>行を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Takes out the rows of the selection</source>
        <translation>選択範囲の行を削除します</translation>
    </message>
    <message>
        <source>Delete &amp;Columns</source>
        <translation>列を削除(&amp;C)</translation>
    </message>
    <message>
        <source>Takes out the columns of the selection</source>
        <translation>選択範囲の列を削除します</translation>
    </message>
    <message>
        <source>Choose a square first.</source>
        <translation>先にマスを選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>No room for %n more row(s): a stage has at most %1 rows, and this one has %2.</source>
        <translation>
            <numerusform>あと %n 行は入りません。ステージは最大 %1 行で、このステージは %2 行です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No room for %n more column(s): a stage has at most %1 columns, and this one has %2.</source>
        <translation>
            <numerusform>あと %n 列は入りません。ステージは最大 %1 列で、このステージは %2 列です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Insert Rows</source>
        <translation>行を挿入</translation>
    </message>
    <message>
        <source>Insert Columns</source>
        <translation>列を挿入</translation>
    </message>
    <message>
        <source>A stage keeps at least one row, and the selection has them all.</source>
        <translation>ステージには少なくとも 1 行が必要ですが、選択範囲がすべての行を含んでいます。</translation>
    </message>
    <message>
        <source>A stage keeps at least one column, and the selection has them all.</source>
        <translation>ステージには少なくとも 1 列が必要ですが、選択範囲がすべての列を含んでいます。</translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie in the rows to be deleted and will be dropped.</source>
        <translation>
            <numerusform>削除する行にあるコースのマス %n 個が削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie in the columns to be deleted and will be dropped.</source>
        <translation>
            <numerusform>削除する列にあるコースのマス %n 個が削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Rows</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Delete Columns</source>
        <translation>列を削除</translation>
    </message>
    <message>
        <source>Puts in rows of Ground above the selection, as many as it spans</source>
        <translation>選択範囲の上に、選択範囲と同じ数の地面の行を挿入します</translation>
    </message>
    <message>
        <source>Puts in rows of Ground below the selection, as many as it spans</source>
        <translation>選択範囲の下に、選択範囲と同じ数の地面の行を挿入します</translation>
    </message>
    <message>
        <source>Puts in columns of Ground left of the selection, as many as it spans</source>
        <translation>選択範囲の左に、選択範囲と同じ数の地面の列を挿入します</translation>
    </message>
    <message>
        <source>Puts in columns of Ground right of the selection, as many as it spans</source>
        <translation>選択範囲の右に、選択範囲と同じ数の地面の列を挿入します</translation>
    </message>
    <message numerus="yes">
        <source>%n intended</source>
        <translation>
            <numerusform>意図したもの %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The warnings marked intended cannot be read, so they are listed as warnings and no mark can be changed until the file is mended:
%1</source>
        <translation>意図した警告の印を読めないため、警告として並べます。ファイルを直すまで印は変えられません:
%1</translation>
    </message>
    <message>
        <source>Save the stage first: the warnings marked intended are kept in a file beside it.</source>
        <translation>先にステージを保存してください。意図した警告の印はステージの隣のファイルに保存します。</translation>
    </message>
    <message>
        <source>No mark is changed until the file of marks is mended:
%1</source>
        <translation>印のファイルを直すまで印は変えられません:
%1</translation>
    </message>
    <message>
        <source>Could not save the marks:
%1</source>
        <translation>印を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>The stage is saved, but the warnings marked intended are not:
%1</source>
        <translation>ステージは保存しましたが、意図した警告の印は保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Fi&amp;ll Selection</source>
        <translation>選択範囲を塗る(&amp;L)</translation>
    </message>
    <message>
        <source>Fill Selection</source>
        <translation>選択範囲を塗る</translation>
    </message>
    <message>
        <source>Every selected square takes the palette&apos;s kind</source>
        <translation>選んだマスすべてをパレットの種類にします</translation>
    </message>
    <message>
        <source>S&amp;tamp</source>
        <translation>スタンプ(&amp;T)</translation>
    </message>
    <message>
        <source>Paint with the kind, sign and amount of the Square panel; with Shift the other sign; a right click takes a square&apos;s</source>
        <translation>「マス」パネルの種類・符号・金額で塗ります。Shift を押しながらだと逆の符号、右クリックでそのマスの値を取ります</translation>
    </message>
    <message>
        <source>Play From &amp;Here</source>
        <translation>ここからプレイ(&amp;H)</translation>
    </message>
    <message>
        <source>Test play with seat 1 starting on the chosen square; the stage file is not touched</source>
        <translation>プレイヤー 1 が選んだマスから始めるテストプレイです。ステージのファイルには触れません</translation>
    </message>
    <message numerus="yes">
        <source>%1: the last of the %n selected rectangles only.</source>
        <translation>
            <numerusform>%1: 選んだ %n 個の長方形のうち、最後のものだけに働きます。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <translation>%1 に保存されていない変更があります。保存しますか?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>The game could not load the stage with seat 1 starting there:

%1</source>
        <translation>プレイヤー 1 がそこから始めるステージは、ゲームが読み込めません:

%1</translation>
    </message>
    <message>
        <source>Could not make a folder for the test play:
%1</source>
        <translation>テストプレイ用のフォルダを作れませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not write the stage for the test play:
%1</source>
        <translation>テストプレイ用のステージを書き込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Tallowin_en.hlp</source>
        <comment>the help page in this language: Tallowin.hlp is Japanese</comment>
        <translation>Tallowin.hlp</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>ヘルプファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Ground is off the track: choose a square of the track for seat 1.</source>
        <translation>地面はコースの外です。プレイヤー 1 が始めるコースのマスを選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%n exit(s) or warp target(s) lead into them from squares that stay and cannot be joined across the gap: those roads will be cut.</source>
        <translation>
            <numerusform>残るマスからそこへ入る出口かワープ先が %n 個あり、すき間をまたいでつなげないため、その道は切れます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>ディスク上で変更されています</translation>
    </message>
    <message>
        <source>&amp;Save Over It</source>
        <translation>上書き保存(&amp;S)</translation>
    </message>
    <message>
        <source>%1 was changed on disk after it was opened here, by another program or window. Save over that change?</source>
        <translation>%1 は、ここで開いた後にほかのプログラムかウィンドウで変更されています。その変更を上書きして保存しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%n stale mark(s)</source>
        <translation>
            <numerusform>古い印 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program or window.</source>
        <translation>%1 がほかのプログラムかウィンドウで変更されました。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>読み直す(&amp;R)</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of the status bar</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Save the stage first: an edit since it was saved moved squares that carry marks, and the file of marks beside it fits the stage as saved.</source>
        <translation>先にステージを保存してください。保存した後の編集で印の付いたマスが動いています。ステージの隣の印のファイルは、保存したときのステージに合わせてあります。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>The cut squares are not cleared where they were cut any more, so they are pasted as a copy.</source>
        <translation>切り取った場所が空のままではなくなったので、コピーとして貼り付けました。</translation>
    </message>
</context>
<context>
    <name>tw::editor::HeatLayer</name>
    <message>
        <source>Square (%1, %2)</source>
        <translation>マス (%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>Landings: %1 per game (%2 in %n game(s))</source>
        <translation>
            <numerusform>止まった回数: 1 ゲームあたり %1 (%n ゲームで %2 回)</numerusform>
        </translation>
    </message>
    <message>
        <source>Money that changed hands: %1 per game (%2 in all)</source>
        <translation>動いたお金: 1 ゲームあたり %1 (合計 %2)</translation>
    </message>
</context>
<context>
    <name>tw::editor::HeatScale</name>
    <message>
        <source>Landings on the square per game; unshaded: none</source>
        <translation>1 ゲームあたりそのマスに止まった回数。色なし: 0 回</translation>
    </message>
</context>
<context>
    <name>tw::editor::Inspector</name>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>道</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>ワープ</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>休み</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Money, player %1</source>
        <translation>お金 (プレイヤー %1)</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>不明 (%1)</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <source>Plus: the lander takes</source>
        <translation>プラス: 止まった人が受け取る</translation>
    </message>
    <message>
        <source>Minus: the lander pays</source>
        <translation>マイナス: 止まった人が払う</translation>
    </message>
    <message>
        <source>0 or below: no amount yet; the game draws one</source>
        <translation>0 以下: 金額なし (ゲームが決めます)</translation>
    </message>
    <message>
        <source>Remove Exit</source>
        <translation>出口を削除</translation>
    </message>
    <message>
        <source>Pick Target</source>
        <translation>行き先を選ぶ</translation>
    </message>
    <message>
        <source>Then click the square the warp leads to</source>
        <translation>続けてワープ先のマスをクリックします</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>行き先なし</translation>
    </message>
    <message>
        <source>Square:</source>
        <translation>マス:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Sign:</source>
        <translation>符号:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>金額:</translation>
    </message>
    <message>
        <source>Warp to:</source>
        <translation>ワープ先:</translation>
    </message>
    <message>
        <source>Exits:</source>
        <translation>出口:</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>%1: to (%2, %3)</source>
        <translation>%1: (%2, %3) へ</translation>
    </message>
    <message>
        <source>(not a warp square)</source>
        <translation>(ワープマスではありません)</translation>
    </message>
    <message>
        <source>none: the warp does nothing</source>
        <translation>なし: ワープしません</translation>
    </message>
    <message>
        <source>%1 targets: the warp does nothing</source>
        <translation>行き先 %1 個: ワープしません</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>(%1, %2) to (%3, %4)</source>
        <translation>(%1, %2) から (%3, %4)</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>混在</translation>
    </message>
    <message>
        <source>(one square at a time)</source>
        <translation>(1 マスずつ)</translation>
    </message>
    <message numerus="yes">
        <source>%n rectangle(s)</source>
        <translation>
            <numerusform>長方形 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>the stamp</source>
        <translation>スタンプ</translation>
    </message>
</context>
<context>
    <name>tw::editor::MoneyChart</name>
    <message>
        <source>Round (0: the start)</source>
        <translation>ターン (0: スタート)</translation>
    </message>
</context>
<context>
    <name>ProblemWords</name>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>stage width</source>
        <translation>ステージの幅</translation>
    </message>
    <message>
        <source>stage height</source>
        <translation>ステージの高さ</translation>
    </message>
    <message>
        <source>number of players</source>
        <translation>プレイヤー数</translation>
    </message>
    <message>
        <source>stage title</source>
        <translation>ステージのタイトル</translation>
    </message>
    <message>
        <source>start square of player %1</source>
        <translation>プレイヤー %1 のスタートマス</translation>
    </message>
    <message>
        <source>value %2 of pair %1</source>
        <translation>ペア %1 の %2 番目の値</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>number of exits</source>
        <translation>出口の数</translation>
    </message>
    <message>
        <source>number of warp targets</source>
        <translation>ワープ先の数</translation>
    </message>
    <message>
        <source>exit %1</source>
        <translation>出口 %1</translation>
    </message>
    <message>
        <source>warp target %1</source>
        <translation>ワープ先 %1</translation>
    </message>
    <message>
        <source>amount mode</source>
        <translation>金額の決め方</translation>
    </message>
    <message>
        <source>payment mode</source>
        <translation>お金の授受</translation>
    </message>
    <message>
        <source>settled amounts</source>
        <translation>金額の定着</translation>
    </message>
    <message>
        <source>round limit</source>
        <translation>ターンの制限</translation>
    </message>
    <message>
        <source>amount step</source>
        <translation>金額の変化の割合</translation>
    </message>
    <message>
        <source>players in the game</source>
        <translation>ゲームのプレイヤー数</translation>
    </message>
    <message>
        <source>highest amount</source>
        <translation>最高額</translation>
    </message>
    <message>
        <source>lowest amount</source>
        <translation>最低額</translation>
    </message>
    <message>
        <source>name of player %1</source>
        <translation>プレイヤー %1 の名前</translation>
    </message>
    <message>
        <source>controller of player %1</source>
        <translation>プレイヤー %1 の担当</translation>
    </message>
    <message>
        <source>money of player %1</source>
        <translation>プレイヤー %1 の所持金</translation>
    </message>
    <message>
        <source>square of player %1</source>
        <translation>プレイヤー %1 のマス</translation>
    </message>
    <message>
        <source>previous square of player %1</source>
        <translation>プレイヤー %1 の前のマス</translation>
    </message>
    <message>
        <source>steps left</source>
        <translation>残りの歩数</translation>
    </message>
    <message>
        <source>player to move</source>
        <translation>手番のプレイヤー</translation>
    </message>
    <message>
        <source>round</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>ターンの段階</translation>
    </message>
    <message>
        <source>window title</source>
        <translation>ウィンドウのタイトル</translation>
    </message>
    <message>
        <source>%1 of square %2</source>
        <translation>マス %2 の%1</translation>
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
        <source>%1: %2 is outside the %3x%4 stage</source>
        <translation>%1: %2 は %3×%4 のステージの外です</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3..%4</source>
        <translation>%1: %2 は %3 から %4 までの範囲にありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>ファイルを読めません: %1</translation>
    </message>
    <message>
        <source>larger than %1 MiB; no stage file is that large</source>
        <translation>%1 MiB を超えています。そのように大きなステージファイルはありません</translation>
    </message>
    <message>
        <source>the file ends where the %1 belongs</source>
        <translation>%1 の前でファイルが終わっています</translation>
    </message>
    <message>
        <source>%1: broken quote: %2 has no closing quote on its line</source>
        <translation>%1: 引用符が壊れています: %2 の引用符がその行で閉じていません</translation>
    </message>
    <message>
        <source>%1: broken quote: %2 has text after its closing quote</source>
        <translation>%1: 引用符が壊れています: %2 の閉じた引用符の後に文字があります</translation>
    </message>
    <message>
        <source>%1: an empty value where a number belongs</source>
        <translation>%1: 数値があるべき所が空です</translation>
    </message>
    <message>
        <source>%1: %2 is text where a number belongs</source>
        <translation>%1: %2 は数値ではありません</translation>
    </message>
    <message>
        <source>%1: %2 does not fit in a %3-bit value (%4..%5)</source>
        <translation>%1: %2 は %3 ビットの値に収まりません (%4 から %5 まで)</translation>
    </message>
    <message>
        <source>%1: the text is too long: %2 bytes of Shift-JIS, at most %3</source>
        <translation>%1: 文字が長すぎます。Shift-JIS で %2 バイトあり、%3 バイトまでです</translation>
    </message>
    <message>
        <source>%1: the bytes %2 are not Shift-JIS</source>
        <translation>%1: バイト %2 は Shift-JIS の文字ではありません</translation>
    </message>
    <message>
        <source>%1: a line break cannot be written in a stage file</source>
        <translation>%1: 改行はステージファイルに書けません</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has no Shift-JIS code</source>
        <translation>%1: 「%2」は Shift-JIS にない文字です</translation>
    </message>
    <message>
        <source>the link %1 is another user&apos;s, in a sticky folder that all may write</source>
        <translation>リンク %1 は、誰でも書き込めるスティッキーフォルダにある他のユーザーのリンクです</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>シンボリックリンクの段数が多すぎます</translation>
    </message>
    <message>
        <source>the file may not be written: %1</source>
        <translation>このファイルには書き込めません: %1</translation>
    </message>
    <message>
        <source>another save of this file is under way</source>
        <translation>このファイルは別の保存の途中です</translation>
    </message>
    <message>
        <source>cannot create a new file in the folder %1: %2</source>
        <translation>フォルダ %1 に新しいファイルを作れません: %2</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot write the file to the disk: %1</source>
        <translation>ファイルをディスクに書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>ファイルを置き換えられません: %1</translation>
    </message>
    <message>
        <source>%1, line %2:
%3</source>
        <translation>%1 の %2 行目:
%3</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>Square %1 is on the track, but no player&apos;s piece ever reaches it.</source>
        <translation>マス %1 はコース上にありますが、どのプレイヤーのコマも来ることがありません。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Square %1 offers no allowed step to a piece that came from %2, so a walk ends there early.</source>
        <translation>%2 から来たコマはマス %1 から進めないため、そこで移動が早く終わります。</translation>
    </message>
    <message>
        <source>A piece starts here as if it came from (0, 0).</source>
        <translation>コマは (0, 0) から来たものとしてここからスタートします。</translation>
    </message>
    <message>
        <source>The warp on square %1 sends pieces to %2, where a piece that came from the warp has no allowed step.</source>
        <translation>マス %1 のワープはコマを %2 へ送りますが、そこではワープから来たコマが進めません。</translation>
    </message>
    <message>
        <source>The step from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares and can no longer reach %4.</source>
        <translation>マス %1 から %2 への移動は一方通行の合流です。そこを通ったコマは %3 マスの中にとどまり、%4 へはもう行けません。</translation>
    </message>
    <message>
        <source>The warp from square %1 to %2 is a one-way join: a piece that takes it stays within %3 squares and can no longer reach %4.</source>
        <translation>マス %1 から %2 へのワープは一方通行の合流です。そこを通ったコマは %3 マスの中にとどまり、%4 へはもう行けません。</translation>
    </message>
    <message>
        <source>Player %1 owns no money square.</source>
        <translation>プレイヤー %1 のお金のマスがありません。</translation>
    </message>
    <message>
        <source>Player %1 owns %2 plus and %3 minus squares, lopsided by more than %4.</source>
        <translation>プレイヤー %1 のマスはプラス %2 個、マイナス %3 個で、差が %4 を超えて偏っています。</translation>
    </message>
    <message numerus="yes">
        <source>Square %1 is Ground, off the track, but keeps %n exit(s).</source>
        <translation>
            <numerusform>マス %1 は地面 (コースの外) ですが、出口が %n 個残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player %1 is not in play but owns %n money square(s).</source>
        <translation>
            <numerusform>プレイヤー %1 は参加していませんが、お金マスを %n 個持っています。</numerusform>
        </translation>
    </message>
    <message>
        <source>not a mark of an intended warning: %1 (a kind, then the square&apos;s x and y)</source>
        <translation>意図した警告の印ではありません: %1 (種類、マスの x、y の順に書きます)</translation>
    </message>
    <message numerus="yes">
        <source>Square %1 and %n square(s) touching it are on the track, but no player&apos;s piece ever reaches them.</source>
        <translation>
            <numerusform>マス %1 とそれに接する %n マスはコース上にありますが、どのプレイヤーのコマも来ることがありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is %1, which is being read</source>
        <translation>このファイルは、読み込み中の %1 と同じです</translation>
    </message>
    <message>
        <source>%1 stands where the temporary file goes</source>
        <translation>一時ファイルの場所に %1 があります</translation>
    </message>
    <message>
        <source>%1 stands where the temporary file goes and cannot be removed: %2</source>
        <translation>一時ファイルの場所に %1 があり、消せません: %2</translation>
    </message>
    <message>
        <source>the line is too long: %1 bytes, at most %2</source>
        <translation>行が長すぎます。%1 バイトあり、%2 バイトまでです</translation>
    </message>
    <message>
        <source>the link leads out of the stage&apos;s folder, to %1</source>
        <translation>リンクがステージのフォルダの外の %1 を指しています</translation>
    </message>
    <message>
        <source>the link leads to no file</source>
        <translation>リンクの先にファイルがありません</translation>
    </message>
    <message>
        <source>Square %1 has an exit to %2, which is not one of the four squares beside it.</source>
        <translation>マス %1 の出口 %2 は、上下左右に隣り合うマスではありません。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>tw::editor::ProblemsPanel</name>
    <message>
        <source>&amp;Unmark</source>
        <translation>印を外す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Mark as Intended</source>
        <translation>意図したものとして印を付ける(&amp;M)</translation>
    </message>
    <message>
        <source>%1 (intended)</source>
        <translation>%1 (意図したもの)</translation>
    </message>
    <message>
        <source>Stale mark: %1 matches no warning.</source>
        <translation>古い印: %1 に当たる警告はありません。</translation>
    </message>
    <message>
        <source>Stale mark: %1 on line %2 of %3 matches no warning.</source>
        <translation>古い印: %3 の %2 行目の %1 に当たる警告はありません。</translation>
    </message>
</context>
<context>
    <name>tw::editor::SimulateDialog</name>
    <message>
        <source>Simulate</source>
        <translation>シミュレーション</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>ゲーム数(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Rounds per game:</source>
        <translation>1 ゲームのターン数(&amp;R):</translation>
    </message>
    <message>
        <source>from the clock</source>
        <translation>時計から</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ﾗﾝﾀﾞﾑ</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>定額制</translation>
    </message>
    <message>
        <source>A drawn amount stays on its square</source>
        <translation>金額の定着</translation>
    </message>
    <message>
        <source>Drawn amounts are whole steps; 0 draws as 1</source>
        <translation>引く金額の刻み。0 は 1 と同じです</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>乱数の種(&amp;E):</translation>
    </message>
    <message>
        <source>Start &amp;money:</source>
        <translation>所持金(&amp;M):</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>ﾏｽの金額</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>金額の決め方(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Highest:</source>
        <translation>最高額(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Lowest:</source>
        <translation>最低額(&amp;L):</translation>
    </message>
    <message>
        <source>S&amp;tep:</source>
        <translation>金額の変化の割合(&amp;T):</translation>
    </message>
    <message>
        <source>CPU Strength</source>
        <translation>CPU の強さ</translation>
    </message>
    <message>
        <source>The seed is at most 18446744073709551615.</source>
        <translation>乱数の種は 18446744073709551615 までです。</translation>
    </message>
    <message>
        <source>The lowest amount is above the highest.</source>
        <translation>最低額は最高額以下にして下さい</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), seed %1</source>
        <translation>
            <numerusform>%n ターン、乱数の種 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>fixed amounts from %1 to %2 in steps of %3</source>
        <translation>定額制 %1 ～ %2 (変化の割合 %3)</translation>
    </message>
    <message>
        <source>random amounts from %1 to %2 in steps of %3</source>
        <translation>ﾗﾝﾀﾞﾑ %1 ～ %2 (変化の割合 %3)</translation>
    </message>
    <message>
        <source>, which stay</source>
        <translation>、金額の定着あり</translation>
    </message>
    <message>
        <source>CPU normal</source>
        <translation>CPU ふつう</translation>
    </message>
    <message>
        <source>CPU strong</source>
        <translation>CPU つよい</translation>
    </message>
    <message>
        <source>CPU random</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>%1; %2; start money %3</source>
        <translation>%1、%2、所持金 %3</translation>
    </message>
</context>
<context>
    <name>tw::editor::SimulationPanel</name>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Stage &gt; Simulate plays CPU games on this stage.</source>
        <translation>ステージ &gt; シミュレーション で、このステージで CPU 同士のゲームを行います。</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Richest</source>
        <translation>トップ</translation>
    </message>
    <message>
        <source>Games the seat ended with the most money, a tie counting for each</source>
        <translation>いちばんお金を持って終えたゲームの数 (同点はそれぞれに数えます)</translation>
    </message>
    <message>
        <source>Show on the board</source>
        <translation>盤面に表示</translation>
    </message>
    <message>
        <source>Money at the end</source>
        <translation>終了時の所持金</translation>
    </message>
    <message>
        <source>Heatmap</source>
        <translation>ヒートマップ</translation>
    </message>
    <message>
        <source>Mean money over the rounds</source>
        <translation>ターンごとの平均所持金</translation>
    </message>
    <message>
        <source>Mean money after each round</source>
        <translation>各ターン後の平均所持金</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>プレイ中...</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>ルール: %1</translation>
    </message>
    <message>
        <source>%1 of %2 games played...</source>
        <translation>%2 ゲーム中 %1 ゲーム終了...</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1 ターン</translation>
    </message>
    <message numerus="yes">
        <source>Cancelled after %n game(s).</source>
        <translation>
            <numerusform>%n ゲームで中止しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) played.</source>
        <translation>
            <numerusform>%n ゲームを終えました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tw::editor::StageDialog</name>
    <message>
        <source>&amp;Title:</source>
        <translation>タイトル(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>プレイヤー数(&amp;P):</translation>
    </message>
    <message>
        <source>Too long: %1 bytes in Shift-JIS, at most %2.</source>
        <translation>長すぎます: Shift-JIS で %1 バイト (%2 バイトまで)</translation>
    </message>
    <message>
        <source>A stage file holds a title of one line: this one has a line break.</source>
        <translation>ステージファイルのタイトルは 1 行です。このタイトルには改行があります。</translation>
    </message>
    <message>
        <source>A stage file cannot hold &quot;%1&quot;: Shift-JIS has no code for it.</source>
        <translation>「%1」は Shift-JIS にないため、ステージファイルに書けません。</translation>
    </message>
    <message>
        <source>A stage file holds it as: %1</source>
        <translation>ステージファイルには次のように書かれます: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n track square(s) lie beyond the new size and will be dropped.</source>
        <translation>
            <numerusform>新しい大きさの外にあるコースのマス %n 個が削除されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallowin-editor</name>
    <message>
        <source>usage: tallowin-editor [OPTION]... [STAGE.TWS]
</source>
        <translation>使い方: tallowin-editor [オプション] [STAGE.TWS]
</translation>
    </message>
    <message>
        <source>Opens the stage editor, with a stage file to change, or else a new stage.
  -h, --help   show this text
  --version    show the version
  --           end the options: what follows is a file (-- -x.TWS)
Qt&apos;s options (-platform NAME, -display DISPLAY and the others) are taken too.
</source>
        <translation>ステージエディタを開きます。ステージのファイルを渡すとそれを編集し、
なければ新しいステージを作ります。
  -h, --help   この説明を表示します
  --version    バージョンを表示します
  --           これより後はすべてファイル名です (例: -- -x.TWS)
Qt のオプション (-platform 名前、-display ディスプレイ など) も使えます。
</translation>
    </message>
    <message>
        <source>tallowin-editor: unknown option %1</source>
        <translation>tallowin-editor: %1 というオプションはありません</translation>
    </message>
    <message>
        <source>tallowin-editor: option %1 needs a value</source>
        <translation>tallowin-editor: オプション %1 には値が要ります</translation>
    </message>
    <message>
        <source>tallowin-editor: only one file can be opened (%1)</source>
        <translation>tallowin-editor: 開けるファイルは一つだけです (%1)</translation>
    </message>
</context>
</TS>
