<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>tw::ui::About</name>
    <message>
        <source>ｱﾊﾞｳﾄ</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tw::ui::EventDialog</name>
    <message>
        <source>ｲﾍﾞﾝﾄ</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>%1ｻﾝのマスの金額を全て初期化します｡</source>
        <translation>All amounts on %1's squares are reset.</translation>
    </message>
    <message>
        <source>%1ｻﾝのマス(ﾌﾟﾗｽ）の金額を全て初期化します｡</source>
        <translation>All amounts on %1's plus squares are reset.</translation>
    </message>
    <message>
        <source>%1ｻﾝのマス(ﾏｲﾅｽ）の金額を全て初期化します｡</source>
        <translation>All amounts on %1's minus squares are reset.</translation>
    </message>
    <message>
        <source>全てのマスの金額を初期化します｡</source>
        <translation>All amounts on all squares are reset.</translation>
    </message>
    <message>
        <source>全てのマス(ﾌﾟﾗｽ）の金額を初期化します｡</source>
        <translation>All amounts on all plus squares are reset.</translation>
    </message>
    <message>
        <source>全てのマス(ﾏｲﾅｽ）の金額を初期化します｡</source>
        <translation>All amounts on all minus squares are reset.</translation>
    </message>
</context>
<context>
    <name>tw::ui::GameWindows</name>
    <message>
        <source>Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)</source>
        <translation>Tallowin saved games (*.TWV)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの読み込み</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの保存</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを保存できません</source>
        <translation>The file cannot be saved.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読み込めません</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>CPU の一時停止</source>
        <translation>CPU paused</translation>
    </message>
    <message>
        <source>報告</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>tw::ui::HelpViewer</name>
    <message>
        <source>Tallowin ﾍﾙﾌﾟ</source>
        <translation>Tallowin Help</translation>
    </message>
</context>
<context>
    <name>tw::ui::LandingDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tw::ui::MainWindow</name>
    <message>
        <source>あと</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>状態の復帰(&amp;L)...</source>
        <translation>&amp;Load Game...</translation>
    </message>
    <message>
        <source>状態の保存(&amp;S)...</source>
        <translation>&amp;Save Game...</translation>
    </message>
    <message>
        <source>環境設定(&amp;C)...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>目次(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ｱﾊﾞｳﾄ(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>終了します
よろしいですか？</source>
        <translation>The game will end.
Are you sure?</translation>
    </message>
    <message>
        <source>%1 第%2ﾀｰﾝ</source>
        <translation>%1 Round %2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>CPU の再開</source>
        <translation>Resume CPU</translation>
    </message>
</context>
<context>
    <name>tw::ui::MoneyDialog</name>
    <message>
        <source>ｲﾍﾞﾝﾄ</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>わたし</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>tw::ui::Notice</name>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
</context>
<context>
    <name>tw::ui::RestDialog</name>
    <message>
        <source>一回休み</source>
        <translation>Miss a Turn</translation>
    </message>
    <message>
        <source>わたし</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>ｻﾝは一回休みです</source>
        <translation>misses a turn.</translation>
    </message>
</context>
<context>
    <name>tw::ui::ResultsForm</name>
    <message>
        <source>結果発表</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
</context>
<context>
    <name>tw::ui::SettingsDialog</name>
    <message>
        <source>環境設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟ画面</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>ﾏｯﾌﾟの自動移動</source>
        <translation>Map follows</translation>
    </message>
    <message>
        <source>ｺﾏの自動移動</source>
        <translation>Auto walk</translation>
    </message>
    <message>
        <source>ｲﾝﾀｰﾊﾞﾙ</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ﾐﾘ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>(1000ﾐﾘ秒 = 1秒)</source>
        <translation>(1000 ms = 1 s)</translation>
    </message>
    <message>
        <source>CPU （ESCで一時停止)</source>
        <translation>CPU (Esc pauses)</translation>
    </message>
    <message>
        <source>思考速度</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>値が小さいほど高速</source>
        <translation>Smaller is faster</translation>
    </message>
    <message>
        <source>ﾎﾞﾀﾝも任せる</source>
        <translation>Buttons too</translation>
    </message>
    <message>
        <source>担当</source>
        <translation>Played by</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>結果を表示してｹﾞｰﾑを終了する</source>
        <translation>Show results, end game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1には 0 から 65535 までの整数を入れて下さい</source>
        <translation>Enter a whole number from 0 to 65535 for %1.</translation>
    </message>
</context>
<context>
    <name>tw::ui::Wizard</name>
    <message>
        <source>次へ(&amp;N) &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>完了(&amp;F)</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>TallowinStageﾌｧｲﾙ (*.TWS)</source>
        <translation>Tallowin stages (*.TWS)</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの選択</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>%1は %2 から %3 までにして下さい</source>
        <translation>%1 must be from %2 to %3.</translation>
    </message>
    <message>
        <source>%1は数値で入力して下さい</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑｳｨｻﾞｰﾄﾞ</source>
        <translation>Game Wizard</translation>
    </message>
    <message>
        <source>&lt; 戻る(&amp;B)</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾌｧｲﾙの選択</source>
        <translation>Choose a stage file</translation>
    </message>
    <message>
        <source>各ﾌﾟﾚｲﾔｰの名前</source>
        <translation>Players' names</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ開始時の各ﾌﾟﾚｲﾔｰの所持金</source>
        <translation>Players' money at the start</translation>
    </message>
    <message>
        <source>ﾙｰﾙの設定</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>「Brasketo」ｼﾘｰｽﾞ 第一弾</source>
        <translation>The “Brasketo” series, part one</translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>続き</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>ﾀｲﾄﾙ</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Cols</translation>
    </message>
    <message>
        <source>縦幅</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>人用</source>
        <translation>players</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>名前は %1 ﾊﾞｲﾄ (全角で %2 文字) までです</source>
        <translation>A name holds at most %1 bytes (%2 full-width characters).</translation>
    </message>
    <message>
        <source>ﾏｽの金額</source>
        <translation>Square amounts</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>定額制</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>金額の定着</source>
        <translation>Amounts stay</translation>
    </message>
    <message>
        <source>最高額</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>最低額</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>( 5桁まで )</source>
        <translation>(5 digits)</translation>
    </message>
    <message>
        <source>金額の変化の割合</source>
        <translation>Step of amounts</translation>
    </message>
    <message>
        <source>お金の授受</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>その場で</source>
        <translation>At once</translation>
    </message>
    <message>
        <source>ﾏｽにためる</source>
        <translation>On the square</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>ﾀｰﾝの制限</source>
        <translation>Round limit</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを指定して下さい</source>
        <translation>Choose a file.</translation>
    </message>
    <message>
        <source>ｽﾃｰｼﾞﾌｧｲﾙを読み込めません</source>
        <translation>The stage file cannot be read.</translation>
    </message>
    <message>
        <source>%1の所持金</source>
        <translation>%1's money</translation>
    </message>
    <message>
        <source>最低額は最高額以下にして下さい</source>
        <translation>Lowest must not be above highest.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙの読み込み</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>ﾀｰﾝ</source>
        <comment>after the number of rounds</comment>
        <translation>rounds</translation>
    </message>
</context>
<context>
    <name>tw::view::BoardArea</name>
    <message>
        <source>道のマス</source>
        <translation>Path square</translation>
    </message>
    <message>
        <source>ﾜｰﾌﾟのマス</source>
        <translation>Warp square</translation>
    </message>
    <message>
        <source>一回休みのマス</source>
        <translation>Rest square</translation>
    </message>
    <message>
        <source>ｲﾍﾞﾝﾄのマス</source>
        <translation>Event square</translation>
    </message>
    <message>
        <source>空白のマス</source>
        <translation>Blank square</translation>
    </message>
    <message>
        <source>種類 %1 のマス</source>
        <translation>Square of kind %1</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲﾔｰ %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>お金のマス(ﾌﾟﾗｽ）: 止まった人が金額を受け取ります</source>
        <translation>Money square, plus: the lander receives the amount</translation>
    </message>
    <message>
        <source>お金のマス(ﾏｲﾅｽ）: 止まった人が金額を支払います</source>
        <translation>Money square, minus: the lander pays the amount</translation>
    </message>
    <message>
        <source>金額: %1 Gold</source>
        <translation>Amount: %1 Gold</translation>
    </message>
    <message>
        <source>金額: まだなし (ここで止まった時に決まります)</source>
        <translation>Amount: none yet, drawn when a walk ends here</translation>
    </message>
    <message>
        <source>持ち主: %1</source>
        <translation>Owner: %1</translation>
    </message>
</context>
</TS>
