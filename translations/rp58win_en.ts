<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>RP58Win</name>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>%1 次读取</source>
        <translation>%1 reads</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;B写回上次读取</source>
        <translation>Write &amp;Back Last Read</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;B写回此读取</source>
        <translation>Write &amp;Back This Read</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C比较</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S保存支持信息...</source>
        <translation>&amp;Save Support Information...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>写回后</source>
        <translation>After the write-back</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>比较读取</source>
        <translation>Compare Reads</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>电台 %1：%2 与 %3 相比：</source>
        <translation>Radio %1: %2 compared with %3:</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>计划</source>
        <translation>Plan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>无（每台电台相同）</source>
        <translation>none (the same for every radio)</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>计划（CSV）：</source>
        <translation>Plan (CSV):</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>从日志继续...</source>
        <translation>Resume from Log...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>计划：%1 台电台</source>
        <translation>Plan: %1 radios</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>接收频率</source>
        <translation>Receive frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>发射频率</source>
        <translation>Transmit frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>静噪编码</source>
        <translation>Squelch code</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>信令/编码</source>
        <translation>Signalling/code</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>宽/窄</source>
        <translation>Wide/Narrow</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>输出功率 (低)</source>
        <translation>Output power (low)</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>麦克风灵敏度</source>
        <translation>Microphone sensitivity</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>最大调制度(宽)</source>
        <translation>Maximum deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>亚音频调制度</source>
        <translation>Sub-audio deviation</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>射频频率</source>
        <translation>RF frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>射频灵敏度</source>
        <translation>RF sensitivity</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>出厂设置</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>注意!! 
   自动转入发射状态!</source>
        <translation>Caution!! 
   Auto transmit!</translation>
    </message>
    <message>
        <location filename="../src/alignment/adjust_value_dlg.cpp"/>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>串口设置</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>选择串行口</source>
        <translation>Select the serial port</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>串行口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>Pri主信道</source>
        <translation>Pri priority channel</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>信道标识</source>
        <translation>Channel tag</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>副载波</source>
        <translation>Sub audio</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>省电</source>
        <translation>Power save</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>发射超时</source>
        <translation>Transmit time-out</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>静噪</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>ANI双音多频</source>
        <translation>ANI DTMF</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>繁忙信道锁定</source>
        <translation>Busy channel lockout</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>通讯圈外提示</source>
        <translation>Out-of-range alert (VEXO)</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双信道扫描</source>
        <translation>Dial scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音码</source>
        <translation>2-Tone</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;F文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;N新建	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;O打开...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S保存	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A另存为...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P打印...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V打印预览</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R打印设置...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C设置</source>
        <comment>File menu: configure</comment>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;X退出</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;E编辑</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C复制	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P粘贴	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V显示</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;T工具栏</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S状态栏</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I群组</source>
        <translation>Column &amp;Groups</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V选择显示</source>
        <translation>&amp;Visible Columns...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;L语言</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>Pri主信道</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Pri priority channel</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>宽/窄</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Wide/Narrow</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>信道标识</source>
        <comment>View &gt; Column Groups</comment>
        <translation>Channel &amp;tag</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>频率</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Frequency</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>副载波</source>
        <comment>View &gt; Column Groups</comment>
        <translation>S&amp;ub audio</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>省电</source>
        <comment>View &gt; Column Groups</comment>
        <translation>Power sav&amp;e</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>功率</source>
        <comment>View &gt; Column Groups</comment>
        <translation>P&amp;ower</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>扫描</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>发射超时</source>
        <comment>View &gt; Column Groups</comment>
        <translation>Transmit t&amp;ime-out</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>静噪</source>
        <comment>View &gt; Column Groups</comment>
        <translation>S&amp;quelch</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>ANI双音多频</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;ANI DTMF</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>繁忙信道锁定</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Busy channel lockout</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>通讯圈外提示</source>
        <comment>View &gt; Column Groups</comment>
        <translation>Out-of-range alert (VE&amp;XO)</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双信道扫描</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;Dial scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音码</source>
        <comment>View &gt; Column Groups</comment>
        <translation>&amp;2-Tone</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C中文</source>
        <translation>&amp;Chinese</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C设置</source>
        <comment>menu title</comment>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H硬件</source>
        <translation>&amp;Hardware</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S扫描</source>
        <translation>&amp;Scanning</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P省电</source>
        <translation>&amp;Power Saving</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;K按键功能</source>
        <translation>&amp;Key Function</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;M市场编号</source>
        <translation>&amp;Marketing</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I特殊功能</source>
        <translation>M&amp;iscellaneous</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S信号</source>
        <translation>Si&amp;gnalling</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;ANI/快速拨号</source>
        <translation>&amp;ANI/Speed Dial</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音</source>
        <translation>&amp;2-Tone</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音码表</source>
        <translation>2-Tone &amp;Table</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R电台操作</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U读取</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;D写入</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A高级设置</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H帮助主题</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;G开始</source>
        <translation>&amp;Get Started</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C一般问题</source>
        <translation>&amp;Common Problems</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A关于RP58...</source>
        <translation>&amp;About RP58...</translation>
    </message>
    <message>
        <location filename="../src/app/access_code_dlg.cpp"/>
        <source>密码</source>
        <translation>Access Code</translation>
    </message>
    <message>
        <location filename="../src/dialogs/marketing_dlg.cpp"/>
        <source>市场编号</source>
        <translation>Production number</translation>
    </message>
    <message>
        <location filename="../src/dialogs/marketing_dlg.cpp"/>
        <source>产品序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>RP58 版本 1.00w cn</source>
        <translation>RP58 Version 1.00w cn</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>KR-416/418 编程软件</source>
        <translation>KR-416/418 Programming Software</translation>
    </message>
    <message>
        <location filename="../src/dialogs/help_text_dlg.cpp"/>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>双重2音参数</source>
        <translation>2-Tone Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>自动复位</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>自动复位时间</source>
        <translation>Auto reset time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>主群组呼叫</source>
        <translation>Primary group call</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>第二群组呼叫</source>
        <translation>Secondary group call</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>呼叫次数</source>
        <translation>Alert times</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>第二呼叫系统</source>
        <translation>Secondary page pair</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>亚音频格式</source>
        <translation>2-Tone format</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>CTCSS/DCS补充</source>
        <translation>CTCSS/DCS complement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>ANI/快速拨号参数</source>
        <translation>ANI/Speed Dial Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>ANI发射</source>
        <translation>ANI transmit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF延迟</source>
        <translation>DTMF delay</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF速度</source>
        <translation>DTMF speed</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF编码</source>
        <translation>DTMF code</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描参数</source>
        <translation>Scanning Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描恢复时间1</source>
        <translation>Scan resume time 1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描恢复时间2</source>
        <translation>Scan resume time 2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>双信道监听</source>
        <translation>Dual watch</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>双信道监听定时器</source>
        <translation>Dual watch timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>回叫</source>
        <translation>Talk back</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>反转信道</source>
        <translation>Revert channel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>特殊功能</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>默认差频</source>
        <translation>Default split</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>响铃</source>
        <translation>Beep</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>静噪开启附属编码</source>
        <translation>Squelch tail elimination</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>闹铃</source>
        <translation>Bell</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>发光管照明</source>
        <translation>LED lighting</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>液晶显示屏照明模式</source>
        <translation>LCD lighting mode</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>机对机复制</source>
        <translation>Radio to radio clone</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>外部接口</source>
        <translation>External jack</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>按键保持时间</source>
        <translation>Key hold time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>省电参数</source>
        <translation>Power Saving Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>开机显示</source>
        <translation>Power-on tag</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>发射定时器</source>
        <translation>Transmit timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>惩罚时间设置</source>
        <translation>Penalty time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>释放定时器</source>
        <translation>Release timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>接收省电模式</source>
        <translation>Receive save mode</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>麦克风增益</source>
        <translation>Microphone gain</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>按键功能</source>
        <translation>Key Function</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;SIDE]按键</source>
        <translation>[&amp;SIDE] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;A]按键</source>
        <translation>[&amp;A] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;B]按键</source>
        <translation>[&amp;B] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;C]按键</source>
        <translation>[&amp;C] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_table_dlg.cpp"/>
        <source>双重2音码参数表</source>
        <translation>2-Tone Frequency Table</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>硬件参数</source>
        <translation>Hardware Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>产品型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>工作波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>频率范围</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>参考晶体频率</source>
        <translation>Reference crystal</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>第一本振频率</source>
        <translation>First IF</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>本振差频方向</source>
        <translation>Injection side</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>频率步进</source>
        <translation>Channel spacing</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>DCS 接收数据</source>
        <translation>DCS receive data</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>DCS 发射数据</source>
        <translation>DCS transmit data</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪释放时间</source>
        <translation>SQL release time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪开启时间</source>
        <translation>SQL attack time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪判断时间</source>
        <translation>SQL hysteresis</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>接收省电时间</source>
        <translation>RX save off time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>CTCSS释放时间</source>
        <translation>CTCSS release time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>温度表</source>
        <translation>Temperature table</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>主信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>繁忙信道发射锁定</source>
        <translation>Busy channel lockout</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>双扫描位置</source>
        <translation>Dial scan position</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>选择显示</source>
        <translation>Visible Columns</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>产品机身号</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>SW 版本</source>
        <translation>SW version</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location filename="../src/clone/transfer_workers.h"/>
        <source>已传送 0/%d 字节</source>
        <translation>Transferred 0/%d bytes</translation>
    </message>
    <message>
        <location filename="../src/clone/transfer_workers.h"/>
        <source>已传送 %d/%d 字节  剩余约 %d.%d 秒</source>
        <translation>Transferred %d/%d bytes  about %d.%d s left</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U撤销	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U撤销 %1	Ctrl+Z</source>
        <translation>&amp;Undo %1	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R重做	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R重做 %1	Ctrl+Y</source>
        <translation>&amp;Redo %1	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;D向下填充	Ctrl+D</source>
        <translation>Fill &amp;Down	Ctrl+D</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I插入信道	Ctrl++</source>
        <translation>&amp;Insert Channel	Ctrl++</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;E删除信道	Ctrl+-</source>
        <translation>D&amp;elete Channel	Ctrl+-</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;O上移信道	Alt+Up</source>
        <translation>M&amp;ove Channel Up	Alt+Up</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;W下移信道	Alt+Down</source>
        <translation>Move Channel Do&amp;wn	Alt+Down</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;L清除信道	Del</source>
        <translation>C&amp;lear Channels	Del</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H复制信道行	Ctrl+Shift+C</source>
        <translation>Copy C&amp;hannel Rows	Ctrl+Shift+C</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;N粘贴信道行	Ctrl+Shift+V</source>
        <translation>Paste Cha&amp;nnel Rows	Ctrl+Shift+V</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>解码副载波</source>
        <translation>Decode tone</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>编码副载波</source>
        <translation>Encode tone</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收省电</source>
        <translation>RX power save</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>发射省电</source>
        <translation>TX power save</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>双重2音码 P</source>
        <translation>2-Tone P</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>双重2音码 S</source>
        <translation>2-Tone S</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收灵敏度</source>
        <translation>RX sensitivity</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收灵敏度斜率</source>
        <translation>RX sensitivity slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>输出功率 (高)</source>
        <translation>Output power (high)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>最大调制度(窄)</source>
        <translation>Maximum deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS调制度(宽)</source>
        <translation>CTCSS deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS调制度(窄)</source>
        <translation>CTCSS deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS调制度(宽)</source>
        <translation>DCS deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS调制度(窄)</source>
        <translation>DCS deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS电平</source>
        <translation>CTCSS level</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS电平</source>
        <translation>DCS level</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>参考频率辅助值</source>
        <translation>Reference frequency auxiliary</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>高功率斜率</source>
        <translation>High power slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>低功率斜率</source>
        <translation>Low power slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>调制度斜率</source>
        <translation>Deviation slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 1</source>
        <translation>Band preset 1</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 2</source>
        <translation>Band preset 2</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 3</source>
        <translation>Band preset 3</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 4</source>
        <translation>Band preset 4</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>优先信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[SIDE]按键</source>
        <translation>[SIDE] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[A]按键</source>
        <translation>[A] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[B]按键</source>
        <translation>[B] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[C]按键</source>
        <translation>[C] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>第一音</source>
        <translation>1st</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>第二音</source>
        <translation>2nd</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>信道启用</source>
        <translation>Channel in use</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>扫描 B</source>
        <translation>Scan B</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>校准</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>2音码对</source>
        <translation>2-tone pair</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>字节</source>
        <translation>byte</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>信道</source>
        <comment>place of a change</comment>
        <translation>channel</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>导出PDF(&amp;E)...</source>
        <translation>&amp;Export PDF...</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>电台读取记录</source>
        <translation>Radio reads</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>&amp;O打开</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>打开的文档与 %1 相比：</source>
        <translation>The open document compared with %1:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>打开的文档</source>
        <translation>Open document</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>比较文件</source>
        <translation>Compare with file</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>电台</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>写入后</source>
        <translation>After the write</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>&amp;M比较文件...</source>
        <translation>Compare wit&amp;h file...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>&amp;H电台读取记录...</source>
        <translation>Radio r&amp;eads...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>&amp;V写入后校验</source>
        <translation>&amp;Verify after Download</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>写入后校验</source>
        <translation>Verify after Download</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>恢复读取时的出厂值</source>
        <translation>Restore the factory values as read</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>线路跟踪文件：</source>
        <translation>Wire trace file:</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>每次传输的每个字节（方向和时间）也写入此文件，供技术支持使用；留空则不写</source>
        <translation>Every transfer also writes each byte (direction and time) to this file, for support; leave empty for none</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>&amp;J导出作业单 (PDF)...</source>
        <translation>Export &amp;Job Sheet (PDF)...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>作业单</source>
        <translation>Job sheet</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>rp58-cli program 或“批量写入”的日志：列出已编程电台的序列号</source>
        <translation>A log of rp58-cli program or Program Many: lists the serial numbers programmed</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>编程日志</source>
        <translation>Fleet log</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>经销商：</source>
        <translation>Dealer:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>编程日志（可选）：</source>
        <translation>Fleet log (optional):</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>无法读取编程日志 %1</source>
        <translation>Cannot read the fleet log %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>无法写入 PDF 文件 %1</source>
        <translation>The PDF file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>&amp;M批量写入...</source>
        <translation>Program &amp;Many...</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>批量写入</source>
        <translation>Program Many</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>不改变</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>直到停止</source>
        <translation>until stopped</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>文档：</source>
        <translation>Document:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>ANI 起始编码：</source>
        <translation>ANI start:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>电台数量：</source>
        <translation>Number of radios:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>生产编号</source>
        <translation>Production number</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>写入的 SHA-256</source>
        <translation>SHA-256 written</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>读取的 SHA-256</source>
        <translation>SHA-256 read</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>当前电台完成后停止</source>
        <translation>Stop after this radio</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>保存日志...</source>
        <translation>Save log...</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>市场信息</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;D导出PDF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;W导出信道(CSV)...</source>
        <translation>Expor&amp;t Channels (CSV)...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I导入信道(CSV)...</source>
        <translation>I&amp;mport Channels (CSV)...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>COM%1的设备</source>
        <translation>Device of COM%1</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>不能进行电缆测试。</source>
        <translation>The cable test is not available.</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>正在测试……</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <location filename="../src/app/help_viewer.cpp"/>
        <source>RP58Win 帮助</source>
        <translation>RP58Win Help</translation>
    </message>
    <message>
        <location filename="../src/app/help_viewer.cpp"/>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../src/app/help_viewer.cpp"/>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../src/app/help_viewer.cpp"/>
        <source>RP58Win 帮助 - %1</source>
        <translation>RP58Win Help - %1</translation>
    </message>
    <message>
        <location filename="../src/ui/qt_prompter.cpp"/>
        <source>是否保存对 %1 的修改？</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <location filename="../src/ui/qt_prompter.cpp"/>
        <source>%1
此文件不存在。
是否创建此文件？</source>
        <translation>%1
This file does not exist.
Create the file?</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>Torvane
KR-416/418 手持对讲机
维修请联系 Torvane 经销商</source>
        <translation>Torvane
KR-416/418 portable transceivers
Ask your Torvane dealer for service</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>本程序受版权保护。
仅可用于 Torvane 电台。</source>
        <translation>This program is protected by copyright.
Use it only with Torvane radios.</translation>
    </message>
    <message>
        <location filename="../src/print/report_print_commands.cpp"/>
        <source>报表无法在 %1 上打印。</source>
        <translation>The report could not be printed on %1.</translation>
    </message>
    <message>
        <location filename="../src/print/report_print_commands.cpp"/>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <location filename="../src/print/report_print_commands.cpp"/>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../src/print/report_print_commands.cpp"/>
        <source>PDF文件 %1 无法写入：%2</source>
        <translation>The PDF file %1 could not be written: %2</translation>
    </message>
    <message>
        <location filename="../src/print/report_print_commands.cpp"/>
        <source>PDF文件 %1 无法写入。</source>
        <translation>The PDF file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../src/print/print_setup_dialog.cpp"/>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <location filename="../src/print/print_setup_dialog.cpp"/>
        <source>&amp;P打印机：</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <location filename="../src/print/print_setup_dialog.cpp"/>
        <source>没有安装打印机。</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <location filename="../src/print/print_setup_dialog.cpp"/>
        <source>&amp;A纸张...</source>
        <translation>P&amp;aper...</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>信道表</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>每行一个信道：方向键移动，空格、回车或键入即可修改当前单元格，F1 说明当前列</source>
        <translation>One channel per row: the arrow keys move; Space, Enter or typing changes the current cell; F1 explains the current column</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>单元格编辑</source>
        <translation>Cell editor</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>回车确认，Esc 取消</source>
        <translation>Enter confirms, Esc cancels</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>信道 %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>作业单</source>
        <comment>file name</comment>
        <translation>job-sheet</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>成功</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/accessible_names.cpp"/>
        <source>接受所做的设置并关闭对话框</source>
        <translation>Accepts the settings made and closes the dialog</translation>
    </message>
    <message>
        <location filename="../src/ui/accessible_names.cpp"/>
        <source>放弃所做的更改并关闭对话框</source>
        <translation>Discards the changes made and closes the dialog</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>写入的文档</source>
        <translation>Document written</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 不存在（1 到 16）</source>
        <translation>channel %1 does not exist (1 to 16)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 未使用</source>
        <translation>channel %1 is not in use</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 没有发射音码（项目 3）</source>
        <translation>channel %1 has no transmit tone (item 3)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>数值 %1 不在 0 到 255 之间</source>
        <translation>value %1 is not 0 to 255</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>--ani-start 必须为 1 到 15 位十进制数字</source>
        <translation>--ani-start must be 1 to 15 decimal digits</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>第 %1 台电台的 ANI 编码超出 %2 位</source>
        <translation>the ANI code of radio %1 would not fit in %2 digits</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：tar 文件头放不下这个文件名</source>
        <translation>%1: not a file name a tar header can hold</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：gzip 压缩失败</source>
        <translation>%1: gzip failed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：无法写入（文件夹不存在、不可写或磁盘已满）</source>
        <translation>%1: cannot be written (the folder is missing or not writable, or the disk is full)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：不是普通文件（是文件夹、管道或设备）</source>
        <translation>%1: not a regular file (a folder, pipe or device)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：文件过大</source>
        <translation>%1: the file is too large</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：无法读取</source>
        <translation>%1: cannot be read</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>未知的列</source>
        <translation>unknown column</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>该列出现两次</source>
        <translation>the column appears twice</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>标题行需要 Serial 或 Position 列</source>
        <translation>the header needs a Serial or a Position column</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>需要 Serial 或 Position 之一（不能两者都有）</source>
        <translation>needs either a Serial or a Position (not both)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>位置须为 1 到 1000000 的整数</source>
        <translation>the position must be a whole number from 1 to 1000000</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>与第 %1 行重复</source>
        <translation>the same radio as row %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI 编码须为 1 到 15 个键盘字符（0-9、A-D、*、#）</source>
        <translation>an ANI code is 1 to 15 keypad characters (0-9, A-D, *, #)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>计划无法使用，未写入任何电台：&#xd;
%1</source>
        <translation>The plan cannot be used; nothing was written:&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>计划：%1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台 %1 已在日志中记为编程完成，未写入</source>
        <translation>Radio %1 is already logged as programmed; not written</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>从日志继续：下一台为第 %1 台</source>
        <translation>Resuming from the log: the next radio is number %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>无法读取计划：%1</source>
        <translation>Cannot read the plan: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1&#xd;
&#xd;
写回上次读取？</source>
        <translation>%1&#xd;
&#xd;
Write back the last read?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入失败：可写回电台 %1 的上次读取（电台操作 &gt; 写回上次读取）</source>
        <translation>The write failed: the last read of radio %1 can be written back (Radio &gt; Write Back Last Read)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有电台 %1 的读取记录可写回</source>
        <translation>There is no read of radio %1 to write back</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>连接的电台（%1）不是该读取的电台，未写入</source>
        <translation>The connected radio (%1) is not the radio of this read; nothing was written</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写回 %1 的读取将在电台中更改：</source>
        <translation>Writing back the read of %1 changes in the radio:</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写回这些更改？</source>
        <translation>Write back these changes?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>支持信息已保存到 %1</source>
        <translation>The support information was saved to %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>无法保存支持信息：%1</source>
        <translation>Cannot save the support information: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有序列号 %1 的读取记录</source>
        <translation>There are no reads of serial number %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>序列号 %1 只有一次读取，无可比较</source>
        <translation>Serial number %1 has only one read; there is nothing to compare</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>两次读取相同</source>
        <translation>The two reads are the same</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件打开错误&#xd;
File Name = %1</source>
        <translation>File open error&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件写入错误</source>
        <translation>File write error</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件读取错误&#xd;
File Name = %1</source>
        <translation>File read error&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1</source>
        <translation>File open error&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>是否写入默认文件?</source>
        <translation>Write the default file?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件不能打开.&#xd;
文件格式不合法或不支持</source>
        <translation>The file cannot be opened.&#xd;
Its format is invalid or not supported</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件属性为只读.&#xd;
File Name = %1</source>
        <translation>The file is read-only.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>改变工作波段?&#xd;
Frequencies will be invalid</source>
        <translation>Change the operating band?&#xd;
Frequencies will be invalid</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Do you copy Ch%1 data to Ch %2?
(Only visible columns)</source>
        <translation>Do you copy Ch%1 data to Ch %2?
(Only visible columns)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   GET STARTED&#xd;
</source>
        <translation>   GET STARTED&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (1) Welcome to the RP58 programming software for the&#xd;
       Torvane KR-416/418 portable transceiver.&#xd;
</source>
        <translation>   (1) Welcome to the RP58 programming software for the&#xd;
       Torvane KR-416/418 portable transceiver.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>       The radio has numerous features and options.&#xd;
       Please read the Getting Started and How To help&#xd;
       files first.</source>
        <translation>       The radio has numerous features and options.&#xd;
       Please read the Getting Started and How To help&#xd;
       files first.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (2) Review the configuration settings under Files -&#xd;
       Configure and set them for your computer (display&#xd;
       type), the programming cable connection (COM port)&#xd;
       and the printer connection (LPT port).</source>
        <translation>   (2) Review the configuration settings under Files -&#xd;
       Configure and set them for your computer (display&#xd;
       type), the programming cable connection (COM port)&#xd;
       and the printer connection (LPT port).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (3) To read a radio:&#xd;
     - Connect the two-piece LK-37 cable between the&#xd;
       computer&apos;s 9-pin COM port and the radio&apos;s MIC/SP&#xd;
       jack.&#xd;
     - Open &quot;Radio&quot; in the menus and select &quot;Upload&quot;.&#xd;
     - Follow the instructions on the screen and wait a&#xd;
       few seconds until the upload completes.</source>
        <translation>   (3) To read a radio:&#xd;
     - Connect the two-piece LK-37 cable between the&#xd;
       computer&apos;s 9-pin COM port and the radio&apos;s MIC/SP&#xd;
       jack.&#xd;
     - Open &quot;Radio&quot; in the menus and select &quot;Upload&quot;.&#xd;
     - Follow the instructions on the screen and wait a&#xd;
       few seconds until the upload completes.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   PROGRAMMING PROBLEMS&#xd;
&#xd;
   Communication problems between the software and the&#xd;
   radio are by far the most frequent programming&#xd;
   problems. Common problems and their cures follow.</source>
        <translation>   PROGRAMMING PROBLEMS&#xd;
&#xd;
   Communication problems between the software and the&#xd;
   radio are by far the most frequent programming&#xd;
   problems. Common problems and their cures follow.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (1) Operating system conflicts&#xd;
     - Conflicts are common with Windows 95/98/ME/NT4/2000.&#xd;
     - Internet Explorer 4.0 or higher is required.&#xd;
     - Windows 98/NT4 or higher is recommended.</source>
        <translation>   (1) Operating system conflicts&#xd;
     - Conflicts are common with Windows 95/98/ME/NT4/2000.&#xd;
     - Internet Explorer 4.0 or higher is required.&#xd;
     - Windows 98/NT4 or higher is recommended.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (2) Software conflicts&#xd;
</source>
        <translation>   (2) Software conflicts&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Communication or device drivers and resident&#xd;
       programs that use the same COM port or interrupt&#xd;
       can prevent upload and download, even on computers&#xd;
       that program other Torvane radios.&#xd;
</source>
        <translation>     - Communication or device drivers and resident&#xd;
       programs that use the same COM port or interrupt&#xd;
       can prevent upload and download, even on computers&#xd;
       that program other Torvane radios.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - If you suspect this, restart the computer so that&#xd;
       only the operating system and the RP58 software&#xd;
       run.&#xd;
</source>
        <translation>     - If you suspect this, restart the computer so that&#xd;
       only the operating system and the RP58 software&#xd;
       run.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Many computers load mouse, modem and sound drivers&#xd;
       without asking.&#xd;
</source>
        <translation>     - Many computers load mouse, modem and sound drivers&#xd;
       without asking.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (3) Programming cable problems&#xd;
</source>
        <translation>   (3) Programming cable problems&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Use only the LK-37 programming cable set or its&#xd;
       successors, and no other cables.&#xd;
</source>
        <translation>     - Use only the LK-37 programming cable set or its&#xd;
       successors, and no other cables.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Plug its 9-pin D-sub plug directly into a 9-pin&#xd;
       COM port.&#xd;
</source>
        <translation>     - Plug its 9-pin D-sub plug directly into a 9-pin&#xd;
       COM port.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - On a 25-pin port use a compatible 9-to-25-pin&#xd;
       adapter, not a null-modem adapter.&#xd;
</source>
        <translation>     - On a 25-pin port use a compatible 9-to-25-pin&#xd;
       adapter, not a null-modem adapter.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Extension cables, A/B switch boxes and the like&#xd;
       between the cable and the port can cause problems.&#xd;
</source>
        <translation>     - Extension cables, A/B switch boxes and the like&#xd;
       between the cable and the port can cause problems.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - Use both pieces of the cable: the 3-contact&#xd;
       mini-stereo plug of the main part fits the radio&apos;s&#xd;
       jack but does not program it. Attach the short&#xd;
       pigtail adapter and insert its 4-contact plug into&#xd;
       the jack.&#xd;
</source>
        <translation>     - Use both pieces of the cable: the 3-contact&#xd;
       mini-stereo plug of the main part fits the radio&apos;s&#xd;
       jack but does not program it. Attach the short&#xd;
       pigtail adapter and insert its 4-contact plug into&#xd;
       the jack.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误</source>
        <translation>Serial port error</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>检查是否连接到COM %1</source>
        <translation>Check the connection to COM %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取完成</source>
        <translation>Upload complete</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>硬件设置不匹配!</source>
        <translation>The hardware settings do not match!</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入完成</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取功能</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入功能</source>
        <translation>Download</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将设备关闭并重新开启</source>
        <translation>Turn the radio off and on again</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>通讯错误</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>超时 2&#xd;
connected to ERR&quot;</source>
        <translation>Time-out 2&#xd;
connected to ERR&quot;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>超时 4</source>
        <translation>Time-out 4</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>BCC 错误</source>
        <translation>BCC error</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>覆盖原始数据</source>
        <translation>Overwrite the original data</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>数据错误</source>
        <translation>Data error</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>重试 %1</source>
        <translation>Retry %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>   (4) Data signal level and EEPROM write voltage&#xd;
     - A weak laptop battery may not give enough signal&#xd;
       level: run the laptop from its AC supply.&#xd;
</source>
        <translation>   (4) Data signal level and EEPROM write voltage&#xd;
     - A weak laptop battery may not give enough signal&#xd;
       level: run the laptop from its AC supply.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>     - A nearly discharged radio battery may not give&#xd;
       enough voltage to write the EEPROM: replace it with&#xd;
       a charged one.&#xd;
</source>
        <translation>     - A nearly discharged radio battery may not give&#xd;
       enough voltage to write the EEPROM: replace it with&#xd;
       a charged one.&#xd;
</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CAUTION: You are about to enter the Alignment mode. All alignment&#xd;
 instructions printed in the KR-416/-418 Service Manual must be followed.</source>
        <translation>CAUTION: You are about to enter the Alignment mode. All alignment&#xd;
 instructions printed in the KR-416/-418 Service Manual must be followed.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>1.01</source>
        <translation>1.01</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>RP58Win for KR-416/418 (M)

RP58 for KR-416/418 (M)


RP58.Document
RP58 Document</source>
        <translation>RP58Win for KR-416/418 (M)

RP58 for KR-416/418 (M)


RP58.Document
RP58 Document</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>RP58Win for KR-416/418</source>
        <translation>RP58Win for KR-416/418</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>RP58 Ver%1w</source>
        <translation>RP58 Ver%1w</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Master Oscillator Frequency
0..99.9MHz</source>
        <translation>Master Oscillator Frequency
0..99.9MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>First Intermediate Frequency Offset
0..99.9MHz</source>
        <translation>First Intermediate Frequency Offset
0..99.9MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Change Radio model KR-416/KR-418
&lt;SELECT&gt;</source>
        <translation>Change Radio model KR-416/KR-418
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Change operating frequency band
&lt;SELECT&gt;</source>
        <translation>Change operating frequency band
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Change Adjustment frequency range
&lt;SELECT&gt;</source>
        <translation>Change Adjustment frequency range
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Hide Side/Low Side Injection
&lt;SELECT&gt;</source>
        <translation>Hide Side/Low Side Injection
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Channel Spacing
&lt;SELECT&gt;</source>
        <translation>Channel Spacing
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>DCS Receive Data Polarity
&lt;SELECT&gt;</source>
        <translation>DCS Receive Data Polarity
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>DCS Transmit Data Polarity
&lt;SELECT&gt;</source>
        <translation>DCS Transmit Data Polarity
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>SQL release time
&lt;SELECT&gt;</source>
        <translation>SQL release time
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>SQL attack time
&lt;SELECT&gt;</source>
        <translation>SQL attack time
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>SQL hysterisis
&lt;SELECT&gt;</source>
        <translation>SQL hysterisis
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Receive Save Off Time
&lt;SELECT&gt;</source>
        <translation>Receive Save Off Time
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CTCSS Release Time
&lt;SELECT&gt;</source>
        <translation>CTCSS Release Time
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Temperature Table
&lt;SELECT&gt;</source>
        <translation>Temperature Table
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Time spent checking for carrier per channel before resume scan
&lt;SELECT&gt;</source>
        <translation>Time spent checking for carrier per channel before resume scan
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Enable / Disable check carrier at PRI channel
&lt;SELECT&gt;</source>
        <translation>Enable / Disable check carrier at PRI channel
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Time interval to check carrier at PRI channel
&lt;SELECT&gt;</source>
        <translation>Time interval to check carrier at PRI channel
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Radio will transpond after calling radio stops transmitting
&lt;SELECT&gt;</source>
        <translation>Radio will transpond after calling radio stops transmitting
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Channel to revert to when PTT is pressed during scanning
&lt;SELECT&gt;</source>
        <translation>Channel to revert to when PTT is pressed during scanning
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Edit Power-ON Alpha Tag display</source>
        <translation>Edit Power-ON Alpha Tag display</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Maximum transmit time allowed when TOT is select for a channel
&lt;SELECT&gt;</source>
        <translation>Maximum transmit time allowed when TOT is select for a channel
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Transmit inhibit time applied when TOT is violated
&lt;SELECT&gt;</source>
        <translation>Transmit inhibit time applied when TOT is violated
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Transmit inhibit time applied after releasing PTT button
&lt;SELECT&gt;</source>
        <translation>Transmit inhibit time applied after releasing PTT button
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Determine the proportion of receiver on and off time
&lt;SELECT&gt;</source>
        <translation>Determine the proportion of receiver on and off time
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Adjustment MIC gain
&lt;SELECT&gt;</source>
        <translation>Adjustment MIC gain
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Specify [SIDE] Key function
&lt;SELECT&gt;</source>
        <translation>Specify [SIDE] Key function
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Specify [A] Key function
&lt;SELECT&gt;</source>
        <translation>Specify [A] Key function
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Specify [B] Key function
&lt;SELECT&gt;</source>
        <translation>Specify [B] Key function
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Specify [C] Key function
&lt;SELECT&gt;</source>
        <translation>Specify [C] Key function
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Production Number (Programmed by Manufacturer)</source>
        <translation>Production Number (Programmed by Manufacturer)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Serial Number (Programmed by Manufacturer)</source>
        <translation>Serial Number (Programmed by Manufacturer)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Eanble/Disable Beep
&lt;SELECT&gt;</source>
        <translation>Eanble/Disable Beep
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Squelch Tail Elimination
&lt;SELECT&gt;</source>
        <translation>Squelch Tail Elimination
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Enable/Disable Bell
&lt;SELECT&gt;</source>
        <translation>Enable/Disable Bell
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Enable/Disable LED Lighting
&lt;SELECT&gt;</source>
        <translation>Enable/Disable LED Lighting
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>LCD Lighting mode
&lt;SELECT&gt;</source>
        <translation>LCD Lighting mode
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Enable/Disable Radio to Radio Clone
&lt;SELECT&gt;</source>
        <translation>Enable/Disable Radio to Radio Clone
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>HX-52/Speaker-Mic
&lt;SELECT&gt;</source>
        <translation>HX-52/Speaker-Mic
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Amount of time required to press the key to have action taken
&lt;SELECT&gt;</source>
        <translation>Amount of time required to press the key to have action taken
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Automatic offset above RX applied to TX frequency
-99.9 .. +99.9MHz</source>
        <translation>Automatic offset above RX applied to TX frequency
-99.9 .. +99.9MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI Transmit Method
&lt;SELECT&gt;</source>
        <translation>ANI Transmit Method
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Delay Time between PTT pressed and first code out
&lt;SELECT&gt;</source>
        <translation>Delay Time between PTT pressed and first code out
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Time Duration for each digit
&lt;SELECT&gt;</source>
        <translation>Time Duration for each digit
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI/Speed Dial Code (Max. 15 digits)
&lt;ENTER&gt;</source>
        <translation>ANI/Speed Dial Code (Max. 15 digits)
&lt;ENTER&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Automatic reset after scan resume time 2 expired
&lt;SELECT&gt;</source>
        <translation>Automatic reset after scan resume time 2 expired
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Automatic reset timer
&lt;SELECT&gt;</source>
        <translation>Automatic reset timer
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Primary Group call selection
&lt;SELECT&gt;</source>
        <translation>Primary Group call selection
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Secondary Group call selection
&lt;SELECT&gt;</source>
        <translation>Secondary Group call selection
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Number of times of alert tone will be emitted on paging call  receive
&lt;SELECT&gt;</source>
        <translation>Number of times of alert tone will be emitted on paging call  receive
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select 2-Tone Secondary Page Pair
&lt;SELECT&gt;</source>
        <translation>Select 2-Tone Secondary Page Pair
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Choice between Standard 2-Tone and User Custom 2-Tone
&lt;SELECT&gt;</source>
        <translation>Choice between Standard 2-Tone and User Custom 2-Tone
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select CTCSS/DCS Complement for 2-Tone Pager
&lt;SELECT&gt;</source>
        <translation>Select CTCSS/DCS Complement for 2-Tone Pager
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select Duty 
&lt;SELECT&gt;</source>
        <translation>Select Duty 
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select 2Tone Group
&lt;SELECT&gt;</source>
        <translation>Select 2Tone Group
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select 1st Frequency
&lt;SELECT&gt;</source>
        <translation>Select 1st Frequency
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select 2nd Frequency
&lt;SELECT&gt;</source>
        <translation>Select 2nd Frequency
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Select 2-Tone Group
&lt;SELECT&gt;</source>
        <translation>Select 2-Tone Group
&lt;SELECT&gt;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：没有权限。请把用户加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录。</source>
        <translation>Serial port error&#xd;
%1: permission denied. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：端口正被占用。请关闭占用它的程序，然后重试。</source>
        <translation>Serial port error&#xd;
%1: the port is in use. Close the program that holds it, then try again.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：没有此设备。请插上连接线，或在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备（例如 COM1=/dev/ttyUSB0）。</source>
        <translation>Serial port error&#xd;
%1: no such device. Plug in the cable, or set this COM port&apos;s device in RP58Win.ini, section [Devices] (for example COM1=/dev/ttyUSB0).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：不是串口。请在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备。</source>
        <translation>Serial port error&#xd;
%1: not a serial port. Set this COM port&apos;s device in RP58Win.ini, section [Devices].</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：端口不接受 9600 波特、8 个数据位、无校验、1 个停止位。</source>
        <translation>Serial port error&#xd;
%1: the port does not accept 9600 baud, 8 data bits, no parity, one stop bit.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：端口无法打开。</source>
        <translation>Serial port error&#xd;
%1: the port cannot be opened.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>检查是否连接到%1</source>
        <translation>Check the connection to %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：只有 COM1 到 COM4。</source>
        <translation>%1: there are only COM1 to COM4.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：电缆和串口正常（每个字节都已返回）。</source>
        <translation>%1: cable and port work (every byte came back).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：没有回波。电缆未插在此串口上，或未连接。</source>
        <translation>%1: no echo at all. The cable is not plugged into this port, or not connected.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：返回的字节错误。线路有干扰，速率不对，或串口上接有其他设备。</source>
        <translation>%1: wrong bytes came back. Noise on the line, a wrong speed, or another device on the port.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：测试中设备已断开。</source>
        <translation>%1: the device went away during the test.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表写入错误&#xd;
File Name = %1</source>
        <translation>Cannot write the channel list.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表有错误，未导入任何内容。&#xd;
%1</source>
        <translation>Nothing was imported: the channel list has an error.&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>第 %1 行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>第 %1 行（信道 %2）</source>
        <translation>Row %1 (channel %2)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1，列“%2”的“%3”：%4</source>
        <translation>%1, column &quot;%2&quot;: &quot;%3&quot; - %4</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>…… 另有 %1 处</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CSV文件|*.CSV|所有文件|*||</source>
        <translation>CSV Files|*.CSV|All Files|*||</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>引号中的字段没有结束</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>最多 16 行信道，实际为 %1 行</source>
        <translation>at most 16 channel rows, found %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>字段数与表头不同（%1）</source>
        <translation>the number of fields differs from the header (%1)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是 1 到 16 的信道号</source>
        <translation>not a channel number 1 to 16</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>此信道出现了两次</source>
        <translation>this channel appears twice</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>必须是 0 或 1</source>
        <translation>must be 0 or 1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>标签最多 8 个字符</source>
        <translation>a tag has at most 8 characters</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>“%1”不是标签字符；只允许 0-9、A-Z、空格和 ()+-=*/[\]:_</source>
        <translation>&quot;%1&quot; is not a tag character; only 0-9, A-Z, blank and ()+-=*/[\]:_ are allowed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是以 MHz 为单位的频率</source>
        <translation>not a frequency in MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>超出频段范围 %1 MHz</source>
        <translation>outside the band&apos;s limits %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>按电台的信道间隔，步进必须是 %1 kHz</source>
        <translation>the step must be %1 kHz for this radio&apos;s channel spacing</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台无法以此步进存储这个频率（最接近的：%1）</source>
        <translation>the radio cannot store this frequency with this step (nearest: %1)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>“#n”形式只用于音频表中没有的存储代码</source>
        <translation>a stored code &quot;#n&quot; is only kept for codes no tone list names</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是音频：请用“-------”、“C- 67.0”（CTCSS）或“D-023”（DCS）</source>
        <translation>not a tone: use &quot;-------&quot;, &quot;C- 67.0&quot; (CTCSS) or &quot;D-023&quot; (DCS)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>VEXO 需要解码和编码都是 DCS</source>
        <translation>VEXO needs DCS on both decode and encode</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>必须是 %1 的整数</source>
        <translation>must be a whole number %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 已是优先信道</source>
        <translation>channel %1 is already the priority channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 已是拨号扫描信道</source>
        <translation>channel %1 is already the dial-scan channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>“%1”不是信道表的列；导出一个信道表可看到各列的名称</source>
        <translation>&quot;%1&quot; is not a column of the channel list; export a channel list to see the column names</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>列“%1”出现了两次</source>
        <translation>the column &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>缺少列“%1”，无法知道各行是哪个信道</source>
        <translation>the column &quot;%1&quot; is missing, so the rows name no channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件中没有信道行</source>
        <translation>the file has no channel rows</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CHIRP 信道表缺少列“%1”</source>
        <translation>the CHIRP list has no column &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是信道号：Location 应为 1 到 16（从 0 起编号的文件为 0 到 15）</source>
        <translation>not a channel number: Location must be 1 to 16 (0 to 15 in a file counted from 0)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台无法存储这个频率：它不在 %1 kHz 的步进上（表格编辑会调整到最近的步进点，导入则拒绝）</source>
        <translation>the radio cannot store this frequency: it is not on the %1 kHz steps (the grid would move it to the nearest step; the import refuses it)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是 CHIRP 的双工方式（空、+、-、split、off）</source>
        <translation>not a CHIRP duplex (empty, +, -, split, off)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是 CHIRP 的音频方式（空、Tone、TSQL、DTCS、Cross）</source>
        <translation>not a CHIRP tone mode (empty, Tone, TSQL, DTCS, Cross)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>本电台没有反向静噪（TSQL-R、DTCS-R）</source>
        <translation>this radio has no reverse squelch (TSQL-R, DTCS-R)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是 CHIRP 的交叉方式（如 Tone-&gt;DTCS、-&gt;Tone）</source>
        <translation>not a CHIRP cross mode (such as Tone-&gt;DTCS, -&gt;Tone)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是本电台 CTCSS 音频表中的音频</source>
        <translation>not a tone of this radio&apos;s CTCSS list</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是本电台 DCS 代码表中的代码</source>
        <translation>not a code of this radio&apos;s DCS list</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>DCS 极性应为两个字母（发射、接收），各为 N（正常）或 R（反相）</source>
        <translation>the DCS polarity must be two letters (transmit, receive), each N (normal) or R (reversed)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>此侧的 DCS 极性与电台的 DCS 极性设置不同，而 DCS 补码表中代码 %1 没有配对的代码</source>
        <translation>this side&apos;s DCS polarity differs from the radio&apos;s DCS polarity setting, and the DCS complement table has no pair for code %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>本电台只有 FM（25 kHz）和 NFM（12.5 kHz）</source>
        <translation>this radio has only FM (25 kHz) and NFM (12.5 kHz)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Skip 应为空、S 或 P</source>
        <translation>Skip must be empty, S or P</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 已标为 P（优先信道）</source>
        <translation>channel %1 is already marked P (the priority channel)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是以瓦为单位的功率（如 5.0W）</source>
        <translation>not a power in watts (such as 5.0W)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1&#xd;
&#xd;
导入这个信道表吗？</source>
        <translation>%1&#xd;
&#xd;
Import this channel list?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件中只有信道 %1 的行；其余信道保持不变。</source>
        <translation>The file has rows for channels %1 only; the other channels stay as they are.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件中没有的列保持原值：%1</source>
        <translation>Columns the file does not have keep their values: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CHIRP 信道表就是整个信道表：没有行的信道 %1 将设为未用。</source>
        <translation>A CHIRP list is the whole channel list: channels %1, which have no row, become unused.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件的 Location 从 0 起编号：Location 0 为信道 1。</source>
        <translation>The file counts Location from 0: Location 0 is channel 1.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1：名称“%2”改为“%3”（大写，最多 8 个字符）。</source>
        <translation>Channel %1: the name &quot;%2&quot; becomes &quot;%3&quot; (capitals, at most 8 characters).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CSV文件|*.CSV|CHIRP CSV|*.CSV|所有文件|*||</source>
        <translation>CSV Files|*.CSV|CHIRP CSV|*.CSV|All Files|*||</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CHIRP CSV 没有以下内容的列，未导出：ANI、二音、繁忙锁定、VEXO、发射限时、静噪等级、省电、扫描 B、功率（高/低）、优先信道和拨号扫描信道。</source>
        <translation>CHIRP CSV has no columns for these, so they were not exported: ANI, 2-tone, busy lockout, VEXO, time-out timer, squelch level, power save, scan B, power (high/low), the priority and dial-scan channels.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 的存储音频代码不在音频表中，已按无音频导出。</source>
        <translation>Channels %1 hold a stored tone code that no tone list names; it was exported as no tone.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>CHIRP CSV 已写入。&#xd;
%1</source>
        <translation>The CHIRP CSV file was written.&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1</source>
        <translation>Serial port error&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件打开错误&#xd;
File Name = %1&#xd;
这不是普通文件（是文件夹、管道或设备）。</source>
        <translation>File open error&#xd;
File Name = %1&#xd;
This is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1&#xd;
目标不是普通文件（是文件夹、管道或设备），不会被替换。</source>
        <translation>File open error&#xd;
%1&#xd;
The target is not a regular file (it is a folder, a pipe or a device) and is not replaced.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1&#xd;
不能在此文件夹中创建文件（文件夹不存在或不可写）。</source>
        <translation>File open error&#xd;
%1&#xd;
No file can be created in this folder (it does not exist or is not writable).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1&#xd;
输出文件就是输入文件之一，不会覆盖输入文件。</source>
        <translation>%1&#xd;
The output file is one of the input files; the input is not overwritten.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1&#xd;
这不是普通文件（是文件夹、管道或设备）。</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1&#xd;
This is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1&#xd;
文件大于 1 MiB，不是信道表。</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1&#xd;
The file is larger than 1 MiB and is no channel list.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验写入</source>
        <translation>Verify write</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验失败：电台中的数据与写入的不同&#xd;
%1</source>
        <translation>Verify failed: the radio holds something other than what was written&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验完成：电台中的数据与写入的相同</source>
        <translation>Verify complete: the radio holds what was written</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取的数据未能存档&#xd;
%1</source>
        <translation>The read could not be kept in the archive&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入这些更改？</source>
        <translation>Write these changes?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有更改</source>
        <translation>No changes</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>存档中没有序列号 %1 的读取记录，写入前无法显示更改。&#xd;
仍然写入？</source>
        <translation>The archive holds no read of serial number %1, so the changes cannot be shown before the write.&#xd;
Write anyway?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台与其最近一次存档的读取不同，所显示的更改不准确。没有写入。&#xd;
请再次写入以查看正确的更改。</source>
        <translation>The radio differs from its last archived read, so the changes shown were not right. Nothing was written.&#xd;
Download again to see the right changes.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>与电台最近一次存档的读取（%1）相比：</source>
        <translation>Compared with the radio&apos;s last archived read (%1):</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取已存档：%1</source>
        <translation>Read kept in the archive: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有数据文件夹（$XDG_DATA_HOME 和 $HOME 都未设置）</source>
        <translation>no data folder ($XDG_DATA_HOME and $HOME are unset)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：不是 430 字节的文档文件</source>
        <translation>%1: not a document file of 430 bytes</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：SHA-256 与索引不符</source>
        <translation>%1: SHA-256 differs from the index</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>编辑信道%1</source>
        <translation>edit of channel %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>粘贴到信道%1</source>
        <translation>paste to channels %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>复制信道%1</source>
        <translation>copy of channel %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>向下填充信道%1</source>
        <translation>fill down over channels %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>插入信道%1</source>
        <translation>insert at channel %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>删除信道%1</source>
        <translation>delete of channels %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>上移信道%1</source>
        <translation>move of channels %1 up</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>下移信道%1</source>
        <translation>move of channels %1 down</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>清除信道%1</source>
        <translation>clear of channels %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>更改</source>
        <translation>change</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道未使用</source>
        <translation>the channel is not in use</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>KR-416没有信道标识</source>
        <translation>the KR-416 has no channel tags</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道标识最多8个字符，且只用电台的标识字符</source>
        <translation>a tag has at most 8 characters, all from the radio&apos;s tag characters</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>频率最多9个字符，只用数字和小数点</source>
        <translation>a frequency has at most 9 characters: digits and a point</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是CTCSS频率或DCS码</source>
        <translation>not a CTCSS tone or DCS code</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>静噪等级为0到12</source>
        <translation>the squelch level is 0 to 12</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>仅当解码和编码都是DCS</source>
        <translation>only when decode and encode are both DCS</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>该2音码对为空</source>
        <translation>that 2-tone pair is empty</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>此栏只接受：%1</source>
        <translation>this column takes only: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有粘贴任何内容。&#xd;
信道%1，%2栏，“%3”：%4</source>
        <translation>Nothing was pasted.&#xd;
Channel %1, column %2, &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1 → %2：波段上限为%3 MHz</source>
        <translation>%1 → %2: the band ends at %3 MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1 → %2：波段下限为%3 MHz</source>
        <translation>%1 → %2: the band starts at %3 MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1 → %2：频率移到%3 kHz步进上</source>
        <translation>%1 → %2: moved onto the %3 kHz step</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>&quot;%1&quot; 不是CTCSS频率或DCS码</source>
        <translation>&quot;%1&quot; is not a CTCSS tone or DCS code</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>插入会丢掉信道16：请先删除或清除它</source>
        <translation>An insert would drop channel 16: delete or clear it first</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>粘贴信道行到信道%1</source>
        <translation>paste channel rows to channels %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>剪贴板中没有信道行。请先选择信道，再用“复制信道行”（Ctrl+Shift+C）。</source>
        <translation>The clipboard holds no channel rows. Select channels and use Copy Channel Rows (Ctrl+Shift+C) first.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有粘贴任何内容。&#xd;
从信道%1起放不下%2行信道（最后一个信道是16）。</source>
        <translation>Nothing was pasted.&#xd;
%2 channel rows do not fit from channel %1 on (the last channel is 16).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有粘贴任何内容。&#xd;
信道行%1的频率 %2 MHz 超出本电台的频段范围 %3 MHz（这些信道行来自%4电台）。</source>
        <translation>Nothing was pasted.&#xd;
Channel row %1 holds %2 MHz, outside this radio&apos;s band of %3 MHz (the rows come from a %4 radio).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>已复制信道%1的整行（全部列，包括隐藏的列）</source>
        <translation>Copied channels %1 as whole rows (every column, hidden ones included)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道号。空格：使用/不使用；粘贴一个信道号：复制该信道（只复制显示的列）；整行：复制信道行/粘贴信道行</source>
        <translation>Channel number. Space: in use or not; paste a channel number: copy that channel (visible columns only); whole rows: Copy Channel Rows / Paste Channel Rows</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>主信道（P）。空格或双击：设为/取消主信道</source>
        <translation>Priority channel (P). Space or double-click: make it or clear it</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>带宽：W 宽带，N 窄带。空格或双击：切换</source>
        <translation>Bandwidth: W wide, N narrow. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道标识（仅KR-418），8个字符。输入或回车：编辑</source>
        <translation>Channel tag (KR-418 only), 8 characters. Type or Enter: edit</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>接收频率（MHz）。输入或回车：编辑；发射频率 = 接收频率 + 默认差频</source>
        <translation>Receive frequency (MHz). Type or Enter: edit; transmit = receive + default split</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射频率（MHz）。输入或回车：编辑；空格：禁止/允许发射</source>
        <translation>Transmit frequency (MHz). Type or Enter: edit; Space: inhibit or allow transmit</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>解码亚音（C- CTCSS，D- DCS）。输入 67、C67、D023、023I；空格：种类；回车或双击：列表；F3：DCS补码</source>
        <translation>Decode tone (C- CTCSS, D- DCS). Type 67, C67, D023, 023I; Space: kind; Enter or double-click: list; F3: DCS complement</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>编码亚音（C- CTCSS，D- DCS）。输入 67、C67、D023、023I；空格：种类；回车或双击：列表；F3：DCS补码</source>
        <translation>Encode tone (C- CTCSS, D- DCS). Type 67, C67, D023, 023I; Space: kind; Enter or double-click: list; F3: DCS complement</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>接收省电。空格或双击：切换</source>
        <translation>Receive power save. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射省电。空格或双击：切换</source>
        <translation>Transmit power save. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射功率：H 高，L 低。空格或双击：切换</source>
        <translation>Transmit power: H high, L low. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>扫描。空格或双击：下一个扫描码</source>
        <translation>Scan. Space or double-click: next scan code</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射超时。空格或双击：切换</source>
        <translation>Transmit time-out. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>静噪等级0到12。空格或双击：列表</source>
        <translation>Squelch level 0 to 12. Space or double-click: list</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI。空格或双击：切换</source>
        <translation>ANI. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>繁忙信道锁定：-- 无、BC、BT。空格或双击：下一个</source>
        <translation>Busy channel lockout: -- none, BC, BT. Space or double-click: next</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>通讯圈外提示，仅当解码和编码都是DCS。空格或双击：切换</source>
        <translation>Out-of-range alert (VEXO), only with DCS decode and encode. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>双扫描信道。空格或双击：设为/取消</source>
        <translation>Dial-scan channel. Space or double-click: make it or clear it</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>双重2音主码对。空格或双击：列表</source>
        <translation>2-tone primary pair. Space or double-click: list</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>双重2音副码。空格或双击：切换</source>
        <translation>2-tone secondary. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Shift+方向键或拖动：选择；Ctrl+C/Ctrl+V：复制/粘贴；Ctrl+D：向下填充；Del：清除；Ctrl+Z：撤销</source>
        <translation>Shift+arrows or drag: select; Ctrl+C/Ctrl+V: copy/paste; Ctrl+D: fill down; Del: clear; Ctrl+Z: undo</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Hardware dependent data
Hardware</source>
        <translation>Hardware dependent data
Hardware</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Scanning options
Scanning</source>
        <translation>Scanning options
Scanning</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Power Saving parameters
Power Saving</source>
        <translation>Power Saving parameters
Power Saving</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Define Key Function
Key Function</source>
        <translation>Define Key Function
Key Function</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Market related parameters
Marketing</source>
        <translation>Market related parameters
Marketing</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Miscellaneous parameters/options
Miscellaneous</source>
        <translation>Miscellaneous parameters/options
Miscellaneous</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI Timing and Code
ANI/Speed Dial</source>
        <translation>ANI Timing and Code
ANI/Speed Dial</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>2-Tone Parameters
2-Tone</source>
        <translation>2-Tone Parameters
2-Tone</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>2-Tone Frequency Table
2-Tone Table</source>
        <translation>2-Tone Frequency Table
2-Tone Table</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>从设备中读取数据
读取</source>
        <translation>Read the data from the radio
Upload</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将数据写入设备
写入</source>
        <translation>Write the data to the radio
Download</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Change Group to Channel Number Allocations</source>
        <translation>Change Group to Channel Number Allocations</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Upload
读取</source>
        <translation>Upload
Upload</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Download
写入</source>
        <translation>Download
Download</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Overview features and options on RP58
Get Started</source>
        <translation>Overview features and options on RP58
Get Started</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Most common problems in programming KR-416/418 radio
Common Problems</source>
        <translation>Most common problems in programming KR-416/418 radio
Common Problems</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Information on RP58
About RP58...</source>
        <translation>Information on RP58
About RP58...</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Configure RP58</source>
        <translation>Configure RP58</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将报表导出为PDF文件
导出PDF</source>
        <translation>Export the report as a PDF file
Export PDF</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将信道列表导出为CSV文件，供电子表格或文本编辑器使用
导出信道</source>
        <translation>Export the channel list as a CSV file for a spreadsheet or text editor
Export Channels</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>从CSV文件替换信道列表
导入信道</source>
        <translation>Replace the channel list from a CSV file
Import Channels</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>以中文显示界面
中文</source>
        <translation>Show the interface in Chinese
Chinese</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>以英文显示界面
English</source>
        <translation>Show the interface in English
English</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将所选第一行的单元复制到下面的所选行
向下填充</source>
        <translation>Copy the cells of the first selected row into the selected rows below
Fill Down</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>在此插入一个不使用的信道，后面的信道下移
插入信道</source>
        <translation>Insert an unused channel here; the channels below move down
Insert Channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>删除所选信道，后面的信道上移，最后的信道不使用
删除信道</source>
        <translation>Delete the selected channels; the channels below move up, the last become unused
Delete Channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>所选信道与上面的信道交换
上移信道</source>
        <translation>Swap the selected channels with the channel above
Move Channel Up</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>所选信道与下面的信道交换
下移信道</source>
        <translation>Swap the selected channels with the channel below
Move Channel Down</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>所选信道变为不使用的空信道
清除信道</source>
        <translation>Make the selected channels unused and empty
Clear Channels</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>复制所选信道的整行，包括隐藏的列，供“粘贴信道行”使用
复制信道行</source>
        <translation>Copy the selected channels as whole rows, hidden columns included, for Paste Channel Rows
Copy Channel Rows</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>将复制的信道行粘贴到所选的第一个信道起，替换这些信道的全部内容
粘贴信道行</source>
        <translation>Paste the copied channel rows from the first selected channel on, replacing those channels whole
Paste Channel Rows</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>F1帮助   F3 DCS补充   F10菜单</source>
        <translation>F1 Help   F3 DCS complement   F10 Menu</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>建立新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>打开已有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>另存活动文档
另存为</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Print the active document
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Display full pages
Print Preview</source>
        <translation>Display full pages
Print Preview</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Copy the selection and put it on the Clipboard
复制</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Insert Clipboard contents
粘贴</source>
        <translation>Insert Clipboard contents
Paste</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>撤销上一步操作
撤销</source>
        <translation>Undo the last change
Undo</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>重做撤销的操作
重做</source>
        <translation>Redo the change undone
Redo</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>List Help topics
帮助主题</source>
        <translation>List Help topics
Help Topics</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>List Help topics
Help Topics</source>
        <translation>List Help topics
Help Topics</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>[ Key Operation ]</source>
        <translation>[ Key Operation ]</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Show or hide the toolbar
Toggle ToolBar</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Show or hide the status bar
Toggle StatusBar</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有粘贴任何内容。&#xd;
信道%1, %2栏, "%3": %4</source>
        <translation>Nothing was pasted.&#xd;
Channel %1, column %2, "%3": %4</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>"%1" 不是CTCSS频率或DCS码</source>
        <translation>"%1" is not a CTCSS tone or DCS code</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1&#xd;
&#xd;
写入这些更改?</source>
        <translation>%1&#xd;
&#xd;
Write these changes?</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>插入的USB串口适配器：%1</source>
        <translation>USB serial adapters plugged in: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有插入USB串口适配器。</source>
        <translation>No USB serial adapter is plugged in.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1：没有访问权限。</source>
        <translation>%1: permission denied.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>该设备属于用户组 %1。将用户加入该组：sudo usermod -aG %1 $USER，然后注销并重新登录。</source>
        <translation>The device belongs to the group %1. Add your user to it: sudo usermod -aG %1 $USER, then log out and in again.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>占用端口的程序：%1</source>
        <translation>Held by: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>无法查明哪个程序占用端口（其他用户的程序不可见）。</source>
        <translation>Which program holds it cannot be seen (other users&apos; programs are hidden).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>brltty 正在运行（进程 %1）：它为盲文显示器接管 CH340、CP210x、FTDI 等USB串口适配器，设备随即消失。不使用盲文显示器时：sudo apt remove brltty</source>
        <translation>brltty is running (process %1): it takes USB serial adapters such as CH340, CP210x and FTDI for braille displays, and the device disappears. Without a braille display: sudo apt remove brltty</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>ModemManager 正在运行（进程 %1）：它会探测新插入的串口适配器并暂时占用端口。停止它：sudo systemctl stop ModemManager</source>
        <translation>ModemManager is running (process %1): it probes newly plugged serial adapters and holds the port meanwhile. Stop it: sudo systemctl stop ModemManager</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>此 FTDI 适配器的低延迟模式关闭（延迟定时器 %1 ms）。本工具打开端口时会打开低延迟模式。</source>
        <translation>Low-latency mode is off on this FTDI adapter (latency timer %1 ms). The tool switches it on when it opens the port.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1：电缆正常；打开电台电源来测试电台。</source>
        <translation>%1: cable works; switch the radio on to test it.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台应答：%1</source>
        <translation>The radio answers: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有找到串口。</source>
        <translation>No serial port found.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  by-id：%1</source>
        <translation>  by-id: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  USB：%1</source>
        <translation>  USB: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  驱动程序：%1</source>
        <translation>  driver: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  延迟定时器：%1 ms</source>
        <translation>  latency timer: %1 ms</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>  设备管理器问题代码：%1</source>
        <translation>  Device Manager problem code: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Prolific PL2303 驱动程序 %1 拒绝此适配器（设备管理器显示代码 10，“PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER”）：新版驱动程序不再支持旧型号或仿制的 PL2303 芯片。解决：在设备管理器中对此端口选择“更新驱动程序”&gt;“浏览我的电脑以查找驱动程序”&gt;“让我从计算机上的可用驱动程序列表中选取”，选择 2012 年以前的版本（例如 3.3.2.105），并阻止 Windows 更新再次替换它；或者换用 FTDI 芯片的连接线。</source>
        <translation>The Prolific PL2303 driver %1 refuses this adapter (Device Manager shows code 10, “PHASED OUT SINCE 2012. PLEASE CONTACT YOUR SUPPLIER”): newer drivers no longer support older or counterfeit PL2303 chips. Fix: in Device Manager choose Update driver &gt; Browse my computer for drivers &gt; Let me pick from a list of available drivers for this port, pick a version from before 2012 (for example 3.3.2.105), and keep Windows Update from replacing it again; or use a cable with an FTDI chip.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>Windows 报告此适配器有问题（设备管理器代码 %1）。请在设备管理器中重新安装它的驱动程序，或换一个 USB 插口。</source>
        <translation>Windows reports a problem with this adapter (Device Manager code %1). Reinstall its driver in Device Manager, or try another USB socket.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>此 FTDI 适配器的延迟定时器为 %1 ms：每个字节的回波都要等这么久，写入电台会慢很多。在设备管理器中打开此端口的“属性”&gt;“端口设置”&gt;“高级”，把“延迟定时器”设为 1 ms。</source>
        <translation>This FTDI adapter’s latency timer is %1 ms: every echoed byte waits that long, so writing a radio takes far longer. In Device Manager open the port’s Properties &gt; Port Settings &gt; Advanced and set Latency Timer (msec) to 1.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：没有此设备。请插上连接线；USB 适配器的 COM 号显示在设备管理器的“端口 (COM 和 LPT)”下，可在 RP58Win.ini 的 [Devices] 节中映射（例如 COM1=COM7）。</source>
        <translation>Serial port error&#xd;
%1: no such device. Plug in the cable; a USB adapter’s COM number is shown in Device Manager under Ports (COM &amp; LPT) and can be mapped in RP58Win.ini, section [Devices] (for example COM1=COM7).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>尚无应答：电台已连接并打开电源了吗？文件 &gt; 设置 &gt; 测试 可检查电缆。</source>
        <translation>No answer yet: is the radio connected and switched on? File &gt; Configure &gt; Test checks the cable.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>连接下一台电台并打开电源</source>
        <translation>connect the next radio and switch it on</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>—— 电台 %1 ——</source>
        <translation>--- radio %1 ---</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>校验时未能读回电台</source>
        <translation>the verify could not read the radio back</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>当前电台完成后停止</source>
        <translation>stopping after the current radio</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>无法写入日志：%1</source>
        <translation>Cannot write the log: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>成功编程的电台：%1</source>
        <translation>Radios programmed successfully: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>将 %1 逐台写入电台？</source>
        <translation>Write %1 into one radio after another?</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台 %1 编程完成</source>
        <translation>radio %1 programmed</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台编程失败：%1</source>
        <translation>radio not programmed: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>ANI 编码：%1</source>
        <translation>ANI code: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>作业单 — Torvane KR-416/-418 手持电台</source>
        <translation>Job sheet — Torvane KR-416/-418 portable transceiver</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文档：%1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>（未保存的文档）</source>
        <translation>(unsaved document)</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>经销商：%1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>客户：%1</source>
        <translation>Customer: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台：%1</source>
        <translation>Radio: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道 %1：</source>
        <translation>Channel %1:</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>标识 %1</source>
        <translation>tag %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收 %1 MHz</source>
        <translation>receive %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射 %1 MHz</source>
        <translation>transmit %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>禁止发射</source>
        <translation>no transmit</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>宽带</source>
        <translation>wide</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>窄带</source>
        <translation>narrow</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>高功率</source>
        <translation>high power</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>低功率</source>
        <translation>low power</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收亚音 %1</source>
        <translation>receive tone %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射亚音 %1</source>
        <translation>transmit tone %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>参与扫描</source>
        <translation>scanned</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>开机显示：%1</source>
        <translation>Power-on text: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>按键音：%1</source>
        <translation>Key beep: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射限时：%1 分钟</source>
        <translation>Transmit time-out: %1 min</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>按键功能：%1</source>
        <translation>Keys: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>已编程电台的序列号：%1</source>
        <translation>Serial numbers programmed: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>映像的 SHA-256：%1</source>
        <translation>SHA-256 of the image: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>优先信道</source>
        <translation>priority channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>已安装写频线的 udev 规则 %1，但它只把设备交给在本机座席登录的用户：通过 SSH 的登录没有座席，容器里的程序也得不到这个权限。请在桌面会话中运行本工具并重新插拔写频线，或者把用户加入下面的用户组。</source>
        <translation>The cable&apos;s udev rule %1 is installed, but it gives the device only to the user logged in at this computer&apos;s seat: a login over SSH has no seat, and a program in a container does not get this access. Run the tool in the desktop session and plug the cable in again, or add your user to the group below.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>已安装写频线的 udev 规则，但它不包括此适配器（%1）。</source>
        <translation>The cable&apos;s udev rule is installed but does not cover this adapter (%1).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>连接的电台是 %1，所显示的更改是针对 %2 的。没有写入。&#xd;
这台电台的读取已存档——请再次写入以查看它的更改。</source>
        <translation>The radio connected is %1; the changes shown were for %2. Nothing was written.&#xd;
Its read is archived — Download again to see its changes.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取已替换修改过的文档：撤销（Ctrl+Z）可恢复您的修改。</source>
        <translation>The read replaced your modified document: Undo (Ctrl+Z) brings your edits back.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>已写入，校验已取消</source>
        <translation>written, verify cancelled</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>RP58Win 已在运行：已请它将窗口显示在前面。</source>
        <translation>RP58Win is already running: it was asked to bring its window to the front.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>RP58Win：%1 不是只属于本用户的文件夹（所有者、类型或权限不对），单实例保护未启用。</source>
        <translation>RP58Win: %1 is not a folder of this user&apos;s alone (owner, type or permissions), so the single-instance guard is off.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入后读回电台校验：共需将电台关闭并重新开启两次（写入一次，校验一次）。</source>
        <translation>After the write the radio is read back to verify it: switch it off and on twice in all (once for the write, once for the verify).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入需将电台关闭并重新开启一次；写入后不校验（电台操作 &gt; 写入后校验）。</source>
        <translation>The write needs the radio switched off and on once; it is not verified afterwards (Radio &gt; Verify after Download).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>存档中没有序列号 %1 的读取记录，写入前无法显示更改。&#xd;
写入后读回电台校验：共需将电台关闭并重新开启两次（写入一次，校验一次）。&#xd;
仍然写入？</source>
        <translation>The archive holds no read of serial number %1, so the changes cannot be shown before the write.&#xd;
After the write the radio is read back to verify it: switch it off and on twice in all (once for the write, once for the verify).&#xd;
Write anyway?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>存档中没有序列号 %1 的读取记录，写入前无法显示更改。&#xd;
写入需将电台关闭并重新开启一次；写入后不校验。&#xd;
仍然写入？</source>
        <translation>The archive holds no read of serial number %1, so the changes cannot be shown before the write.&#xd;
The write needs the radio switched off and on once; it is not verified afterwards.&#xd;
Write anyway?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验写入：读回电台</source>
        <translation>Verify: reading the radio back</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入完成。为校验，请再次将设备关闭并重新开启（第 2 次，共 2 次）</source>
        <translation>Written. To verify, switch the radio off and on again (2nd time of 2)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道标识</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>接收（MHz）</source>
        <translation>Receive (MHz)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射（MHz）</source>
        <translation>Transmit (MHz)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>接收亚音</source>
        <translation>Receive tone</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>发射亚音</source>
        <translation>Transmit tone</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>优先</source>
        <translation>Priority</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>高</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>低</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>侧键 %1</source>
        <translation>[Side] %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>A 键 %1</source>
        <translation>[A] %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>B 键 %1</source>
        <translation>[B] %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>C 键 %1</source>
        <translation>[C] %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>已编程的电台</source>
        <translation>Radios programmed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>产品机身号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>ANI 编码</source>
        <translation>ANI code</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>编程时间</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>（编程日志的 written_sha256 列即此值；电台读回的数据的 SHA-256 与之相同，即表示电台中存储的正是本单所列的内容。）</source>
        <translation>(The programming log&apos;s written_sha256 column holds this value; a radio whose read-back has the same SHA-256 stores exactly what this sheet lists.)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>日志已保存：%1。导出作业单（文件菜单）会列出其中的电台。</source>
        <translation>Log saved: %1. Export Job Sheet (File menu) lists its radios.</translation>
    </message>
    <message>
        <source>不是普通文件（是文件夹、管道、设备、套接字或符号链接），不会打开。</source>
        <translation>not a regular file (a folder, FIFO, device, socket or symbolic link); it is not opened.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>无法打开</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>无法写入</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>无法写入跟踪文件：%1</source>
        <translation>Cannot write the trace: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>存档中序列号 %1 的最近读取已被改动（SHA-256 与索引不符），写入前无法显示更改。&#xd;
仍然写入？</source>
        <translation>The last archived read of serial number %1 has been altered (its SHA-256 differs from the index); the changes cannot be shown before the write.&#xd;
Write anyway?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台原有的数据未能存档：&#xd;
%1&#xd;
仍然写入？（写入后将无法找回电台原有的数据。）</source>
        <translation>The radio&apos;s memory could not be archived:&#xd;
%1&#xd;
Write anyway? (What the radio held could not be found again afterwards.)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台原有的数据未能存档，未写入任何内容：&#xd;
%1</source>
        <translation>The radio&apos;s memory could not be archived; nothing written:&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>日志文件不可用，未对任何电台编程：%1</source>
        <translation>The log file cannot be used; no radio was programmed: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：存档中的读取不在索引中，已加入索引。</source>
        <translation>%1: an archived read missing from the index was added to it.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：符号链接形成循环，不指向任何设备。</source>
        <translation>Serial port error&#xd;
%1: the symbolic links form a loop and lead to no device.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：是文件夹，不是串口设备。</source>
        <translation>Serial port error&#xd;
%1: a folder, not a serial device.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：是套接字，不是串口设备。</source>
        <translation>Serial port error&#xd;
%1: a socket, not a serial device.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>串口错误&#xd;
%1：是管道（FIFO），不是串口设备。</source>
        <translation>Serial port error&#xd;
%1: a FIFO (named pipe), not a serial device.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：没有此设备。请插上连接线，或在上面为此 COM 端口选择另一个设备（例如 /dev/ttyUSB0）。</source>
        <translation>%1: no such device. Plug in the cable, or choose another device for this COM port above (for example /dev/ttyUSB0).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：不是串口。请在上面为此 COM 端口选择串口设备。</source>
        <translation>%1: not a serial port. Choose a serial device for this COM port above.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1：没有此设备。请插上连接线；USB 适配器的 COM 号显示在设备管理器的“端口 (COM 和 LPT)”下，请在上面为此 COM 端口选择它（例如 COM7）。</source>
        <translation>%1: no such device. Plug in the cable; a USB adapter&apos;s COM number shows in Device Manager under “Ports (COM &amp; LPT)”: choose it for this COM port above (for example COM7).</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入前读取</source>
        <translation>Read before write</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验读取</source>
        <translation>Verify read</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校准读取</source>
        <translation>Alignment read</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>（最后一次写入前）</source>
        <translation> (before last write)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入此电台之前的内容：写回此读取把电台恢复成最后一次写入前的样子。</source>
        <translation>What this radio held before it was written: Write Back This Read puts the radio back as it was before its last write.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入前读取（未写入）</source>
        <translation>Read before write (not written)</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>保存支持信息（一个 .tar.gz 文件）</source>
        <translation>save the support information (one .tar.gz file)</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>把支持所需的信息写入 OUT.tar.gz（用 tar tzf 查看）：上次传输的线路跟踪，
读取档案中最新的读取，DOC.p58（若给出），本工具，Qt 和系统的版本，对所配置串口
（./RP58Win.ini 的 COM_PORT）运行连接诊断的结果，以及去掉访问码散列的 RP58Win.ini；
CONTENTS.txt 列出其中的文件和未能加入的内容。
  --device PATH    诊断此设备（或 COM1..COM4），而不是所配置的串口
  --lang zh|en     消息的语言
</source>
        <translation>Writes what a support case needs into OUT.tar.gz (tar tzf lists it): the last
transfer&apos;s wire trace, the newest read of the archive, DOC.p58 (when given),
the versions of this tool, Qt and the system, the connection doctor&apos;s report on
the configured port (COM_PORT of ./RP58Win.ini) and RP58Win.ini without the
access-code hash; CONTENTS.txt lists the files and what could not be added.
  --device PATH    run the doctor on this device (or COM1..COM4) instead
  --lang zh|en     language of the messages
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>列出一台电台（序列号）的读取记录</source>
        <translation>list the reads of one radio (serial number)</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>按时间顺序列出读取档案中序列号为 SERIAL 的电台的每次读取：时间，型号，波段，
类型（最后一次写入前的读取带有标记），写入的文档，SHA-256 和文件。
  --diff           改为列出最后两次读取之间每个不同的字段（如 diff 命令）；
                   退出状态：0 相同，1 不同，2 读取少于两次或无法读取
  --lang zh|en     字段名称和消息的语言
</source>
        <translation>Lists every read of the radio with serial number SERIAL in the archive of
reads, oldest first: time, model, band, kind (the read before the last write
marked), document written, SHA-256 and file.
  --diff           list instead every field that differs between the last two
                   reads (as diff does); exit status 0 the same, 1 different,
                   2 fewer than two reads or one that cannot be read
  --lang zh|en     language of the field names and messages
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>用法：rp58-cli [--lang zh|en] 命令 [参数]
RP58Win 的命令行工具，用于 KR-416/418 的文档文件（*.P58）。

命令：
</source>
        <translation>Usage: rp58-cli [--lang zh|en] COMMAND [ARGUMENTS]
The command-line tool of RP58Win for KR-416/418 document files (*.P58).

Commands:
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>
选项：
  --lang zh|en   信息的语言：zh 中文，en 英文
                 （默认按 LC_ALL，LC_MESSAGES，LANG）

运行“rp58-cli 命令 --help”查看命令的参数。
退出状态：0 成功，1 失败（信息在标准错误输出），2 用法错误。
</source>
        <translation>
Options:
  --lang zh|en   the language of the messages: zh Chinese, en English
                 (default: from LC_ALL, LC_MESSAGES, LANG)

Run &apos;rp58-cli COMMAND --help&apos; for the arguments of a command.
Exit status: 0 success, 1 failure (the message is on stderr), 2 wrong usage.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>未知选项“%1”</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>选项“%1”需要一个值</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>缺少文件名</source>
        <translation>missing file name</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>参数过多</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>rp58-cli: --lang 必须为 zh 或 en
</source>
        <translation>rp58-cli: --lang must be zh or en
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>用法：rp58-cli [--lang zh|en] 命令 [参数]
请试“rp58-cli --help”。
</source>
        <translation>Usage: rp58-cli [--lang zh|en] COMMAND [ARGUMENTS]
Try &apos;rp58-cli --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>rp58-cli: 未知命令“%1”
请试“rp58-cli --help”。
</source>
        <translation>rp58-cli: unknown command &apos;%1&apos;
Try &apos;rp58-cli --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/main.cpp"/>
        <source>rp58-cli: 无法写出输出
</source>
        <translation>rp58-cli: cannot write the output
</translation>
    </message>
    <message>
        <location filename="../tools/cli/cli_transfer.cpp"/>
        <source>需要 --device</source>
        <translation>--device is required</translation>
    </message>
    <message>
        <location filename="../tools/cli/cli_transfer.cpp"/>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_new.cpp"/>
        <source>--band 必须为 vhf 或 uhf</source>
        <translation>--band must be vhf or uhf</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>写入一个新文档</source>
        <translation>write a fresh document</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>按各设置组的默认值写入一个新的 430 字节文档。
  --band vhf   VHF 电台（默认）
  --band uhf   UHF 电台：UHF 波段默认值，所有信道为 450.0 MHz
</source>
        <translation>Writes a fresh 430-byte document from the defaults of every setting group.
  --band vhf   VHF radio (the default)
  --band uhf   UHF radio: UHF band defaults, every channel on 450.0 MHz
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>载入文档，解包再打包，然后写入</source>
        <translation>load a document, unpack and pack it, write it</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>像桌面工具的命令行那样载入 IN.p58（422 字节的文件以分割 0.0 载入），
解包所有设置组，再重新打包（同时更新校验和），并将 430 字节的结果写入 OUT.p58。
</source>
        <translation>Loads IN.p58 as the desktop tool&apos;s command line does (a 422-byte file loads
with split 0.0), unpacks all setting groups, packs them again (which refreshes
the checksum) and writes the 430-byte result to OUT.p58.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>打印文档的原始数据视图</source>
        <translation>print the raw image view of a document</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>打印原始数据视图的 28 行：一行表头，然后每行为地址和 16 个十六进制字节
（422 个数据字节，然后是分割的 8 个字节）。单元之间以一个空格分隔；空单元为空。
</source>
        <translation>Prints the 28 rows of the raw image view: a header row, then per row the
address and 16 bytes in hexadecimal (the 422 image bytes, then the 8 bytes
of the split). Cells are separated by single spaces; empty cells are empty.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>以文本打印文档的打印报表</source>
        <translation>print the printed report of a document as text</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将信道列表写为CSV</source>
        <translation>write the channel list as CSV</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将 FILE.p58 的 16 个信道写为 CSV（RFC 4180，UTF-8）：一行表头，然后每个信道一行，
包含所有信道字段；频率以 MHz 为单位，保留全部位数及其步进；音码如表格所示
（“C- 67.0”，“D-023”，“-------”），标志为 0/1。不给出 OUT.csv 时，列表写到标准输出。
  --format chirp  改为写 CHIRP 的 CSV：每个使用中的信道一行（Location 为信道号，
                  Name 为标签），发射为单工、split 或 off，音频为 Tone、TSQL、DTCS 或
                  Cross，DCS 极性取自硬件设置；CHIRP 没有列的内容（ANI、二音等）
                  不写出，并在标准错误输出上说明一次
</source>
        <translation>Writes the 16 channels of FILE.p58 as CSV (RFC 4180, UTF-8): a header line,
then one row per channel with every channel field, frequencies in MHz with
all their digits and their step, tones as the grid shows them (&quot;C- 67.0&quot;,
&quot;D-023&quot;, &quot;-------&quot;), flags as 0/1. Without OUT.csv the list goes to stdout.
  --format chirp  write CHIRP&apos;s CSV instead: one row per channel in use (Location
                  the channel number, Name the tag), the transmit side as simplex,
                  split or off, tones as Tone, TSQL, DTCS or Cross, the DCS polarity
                  from the hardware settings; what CHIRP has no column for (ANI,
                  2-tone, ...) is left out, and stderr says so once
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>从CSV更改信道列表</source>
        <translation>change the channel list from CSV</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_csv.cpp"/>
        <source>--format 应为 rp58 或 chirp，而不是“%1”</source>
        <translation>--format must be rp58 or chirp, not &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>载入 FILE.p58，用 IN.csv 的信道更改它，并将结果写入 OUT.p58。
我们自己的 CSV（由 export-csv 写出）：各列按名称查找，顺序不限，可以只有部分列（其余列
保持原值）和部分行（只更改有行的信道）；分隔符为逗号、分号或制表符（由表头判断），
分隔符不是逗号时数字可用小数逗号。表头以 Location 开始的文件是 CHIRP 的 CSV：
它就是整个信道表，第 k 行（按 Location）成为信道 k，没有行的信道设为未用；
名称改为大写并截为 8 个字符，每处更改都会打印出来。
先检查每个字段：频率在波段内且可存储，音码在音码表中，数字在范围内，信道标识字符
在允许的字符集中，至多一个主信道和一个拨号扫描信道。有任何字段被拒绝时不写入
任何内容，并打印行、列、文本和原因。
</source>
        <translation>Loads FILE.p58, changes its channels with those of IN.csv and writes the
result to OUT.p58.
Our own CSV (as export-csv writes it): columns are found by name, in any order;
a subset of the columns (the others keep their values) and of the rows (only
the channels with a row change) will do; the separator is a comma, semicolon or
tab (as the header has it), and numbers may use a decimal comma where it is not
a comma. A file whose header starts with Location is CHIRP&apos;s CSV: it is the
whole channel list, row k (by Location) becomes channel k, and the channels
without a row become unused; names are upper-cased and cut to 8 characters, and
every such change is printed.
Every field is checked first: frequencies inside the band and storable, tones
from the tone lists, numbers in range, tag characters from the allowed set, at
most one priority and one dial-scan channel. If any field is refused, nothing is
written, and the row, column, text and reason are printed.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>检查编程电缆和串口</source>
        <translation>check the programming cable and the serial port</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>逐个发送一组对电台无意义的字节，检查电缆是否返回每个字节。打印一行：
电缆和串口正常，或出了什么问题。正常时退出状态为 0，否则为 1。
  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                  （默认 /dev/ttyS0../dev/ttyS3）
</source>
        <translation>Sends a pattern of bytes that mean nothing to the radio, one at a time, and
checks that the cable returns each one. Prints one line: cable and port work,
or what is wrong. Exit status 0 when they work, 1 otherwise.
  --device PATH   the serial device, or COM1..COM4 as mapped in the section
                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将电台存储器读入一个新文档</source>
        <translation>read the radio&apos;s memory into a new document</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将文档写入电台</source>
        <translation>write a document into the radio</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>列出两个文档之间的差异</source>
        <translation>list the differences between two documents</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>对 A.p58 到 B.p58 之间每个不同的字段打印一行，用表格和对话框所示的文字
（“信道 5，接收频率：150.00000 → 151.25000”）；没有字段显示的字节按偏移量列出。
退出状态：0 相同（不打印），1 不同，2 出错（文件无法读取或不是 430 字节的文档）。
  --lang zh|en    字段名称的语言（默认：按语言环境：zh... 为中文，其他为英文）
</source>
        <translation>Prints one line per field that differs from A.p58 to B.p58, in the texts the
grid and the dialogs show (&quot;channel 5, Receive frequency: 150.00000 → 151.25000&quot;);
bytes no field shows are listed by offset. Exit status: 0 the same (nothing
printed), 1 different, 2 trouble (a file that cannot be read or is not a
430-byte document).
  --lang zh|en    language of the field names (default: the locale: zh... is
                  Chinese, anything else English)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>用法：rp58-cli %1
</source>
        <translation>Usage: rp58-cli %1
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>请试“rp58-cli %1 --help”。
</source>
        <translation>Try &apos;rp58-cli %1 --help&apos;.
</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_write.cpp"/>
        <source>未写入任何内容</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>按页面所示逐行打印报表（各列以空格对齐，保留行尾空格）。
文件名如报表中所示：名称和扩展名，不含目录。
  --job-sheet      改为打印作业单：给客户的一页浅白说明（文档，日期，经销商和
                   客户，信道，对用户重要的设置，已编程电台的序列号，映像的
                   SHA-256）
  --dealer TEXT    经销商（默认：./RP58Win.ini 的 [JobSheet] Dealer）
  --customer TEXT  客户（默认：[JobSheet] Customer）
  --log LOG.csv    已编程电台的序列号，取自 rp58-cli program 的批量日志
                   （默认：文档自己的）
  --lang zh|en     作业单的语言（默认：按语言环境）
</source>
        <translation>Prints the lines of the printed report, one per line, exactly as the page
shows them (columns aligned with blanks, trailing blanks kept). The file name
is shown as in the report: name and extension without the directory.
  --job-sheet      print the job sheet instead: one page for the customer in
                   plain words (document, date, dealer and customer, channels,
                   the settings that matter to a user, serial numbers
                   programmed, the image&apos;s SHA-256)
  --dealer TEXT    the dealer (default: [JobSheet] Dealer of ./RP58Win.ini)
  --customer TEXT  the customer (default: [JobSheet] Customer)
  --log LOG.csv    the serial numbers programmed, from a fleet log of
                   rp58-cli program (default: the document&apos;s own)
  --lang zh|en     language of the job sheet (default: the locale)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>像 电台操作 &gt; 读取 那样读取电台存储器，并以分割 0.0 的 430 字节文档写入 OUT.p58。
提示时请将电台关闭再开启。读取结果也保存在读取档案中（$XDG_DATA_HOME/rp58win/reads，
或 ~/.local/share/rp58win/reads）；标准错误输出会给出文件名。
状态行和进度条输出到标准错误；Ctrl+C 取消，不写入任何内容。
  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                  （默认 /dev/ttyS0../dev/ttyS3）
  --trace FILE    同时把线路上的每个字节连同方向和时间以 JSON 行写入 FILE
                  （最后一次传送的记录总保存在
                  ~/.local/share/rp58win/last-transfer.jsonl）
</source>
        <translation>Reads the radio&apos;s memory as Radio &gt; Upload does and writes it to OUT.p58 as a
430-byte document with split 0.0. Switch the radio off and on when asked.
The read is also kept in the archive of reads ($XDG_DATA_HOME/rp58win/reads,
or ~/.local/share/rp58win/reads); stderr names the file.
Status lines and a progress bar go to stderr; Ctrl+C cancels and writes
nothing.
  --device PATH   the serial device, or COM1..COM4 as mapped in the section
                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
  --trace FILE    also write every byte on the wire, with its direction and
                  time, to FILE as JSON lines (the last transfer&apos;s trace is
                  always kept in ~/.local/share/rp58win/last-transfer.jsonl)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>像 电台操作 &gt; 写入 那样将 FILE.p58 写入电台：先读取电台，拒绝硬件不同的电台，
保留电台自己的出厂校准，生产编号和序列号，然后写入。FILE.p58 本身不变。
读取结果保存在读取档案中。Ctrl+C 取消。
  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                  （默认 /dev/ttyS0../dev/ttyS3）
  --show-changes  传送前，对照此文档序列号最后一次存档的读取，逐个字段打印写入
                  将改变的内容，并询问是否继续（仅在终端上）；如果电台与该读取
                  不同，写入停止
  --yes           不询问
  --verify        写入后再次读取电台（提示时将电台关闭再开启）并比较；有差异
                  即为错误
  --no-archive    电台原有的数据未能存档时仍然写入（默认：不写入）
  --lang zh|en    更改列表的语言（默认：按语言环境）
  --trace FILE    同时把线路上的每个字节连同方向和时间以 JSON 行写入 FILE
                  （最后一次传送的记录总保存在
                  ~/.local/share/rp58win/last-transfer.jsonl）
</source>
        <translation>Writes FILE.p58 into the radio as Radio &gt; Download does: reads the radio
first, refuses a radio with other hardware, keeps the radio&apos;s own factory
adjustments, production and serial numbers, then writes. FILE.p58 itself is
not changed. The read is kept in the archive of reads. Ctrl+C cancels.
  --device PATH   the serial device, or COM1..COM4 as mapped in the section
                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
  --show-changes  before the transfer, print what the write changes, field by
                  field, against the last archived read of the document&apos;s
                  serial number, and ask whether to go on (only on a terminal);
                  the write stops if the radio turns out to differ from that read
  --yes           do not ask
  --verify        after the write, read the radio again (switch it off and on
                  when asked) and compare; a difference is an error
  --no-archive    write even when the radio&apos;s memory could not be archived
                  (by default nothing is written then)
  --lang zh|en    language of the change list (default: the locale)
  --trace FILE    also write every byte on the wire, with its direction and
                  time, to FILE as JSON lines (the last transfer&apos;s trace is
                  always kept in ~/.local/share/rp58win/last-transfer.jsonl)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>列出串口及 Linux 所知的信息</source>
        <translation>list the serial ports and what Linux knows about them</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>列出串口：设备，./RP58Win.ini 中映射到它的 COM 名，它的 /dev/serial/by-id 名称，
USB 厂商和产品（编号和名称）及驱动程序，以及 FTDI 适配器的延迟定时器。
  --lang zh|en    输出的语言（默认：按语言环境）
</source>
        <translation>Lists the serial ports: the device, the COM names of ./RP58Win.ini that map
to it, its /dev/serial/by-id name, the USB vendor and product (ID and
names) and the driver, and an FTDI adapter&apos;s latency timer.
  --lang zh|en    language of the lines (default: the locale)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>查明为何连接不到电台</source>
        <translation>find out why the radio cannot be reached</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>逐步检查设备，说出故障的原因及解决办法：没有此设备（以及插入了哪些适配器），
没有权限（所属用户组和加入该组的命令），被占用（被哪个程序），brltty 或
ModemManager 接管适配器，FTDI 适配器的低延迟模式；然后通过回波测试电缆，再看
--wait 秒内（默认 3）是否有电台应答读取请求。有电台应答时退出状态为 0，否则为 1。
  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                  （默认 /dev/ttyS0../dev/ttyS3）
  --lang zh|en    建议的语言（默认：按语言环境）
</source>
        <translation>Checks the device step by step and names the cause of a failure with its fix:
no such device (and which adapters are plugged in), no permission (the group
and the command that adds you to it), in use (by which program), brltty or
ModemManager taking adapters away, an FTDI adapter&apos;s low-latency mode; then
the cable test through the echo, then whether a radio answers the read
request within --wait seconds (default 3). Exit status 0 when a radio
answered, 1 otherwise.
  --device PATH   the serial device, or COM1..COM4 as mapped in the section
                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
  --lang zh|en    language of the advice (default: the locale)
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>显示或设置电台的出厂校准（高级设置模式）</source>
        <translation>show or set the radio&apos;s factory adjustments (alignment mode)</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>不用对话框的 电台操作 &gt; 高级设置，用于生产台。两者都先读取电台（提示时将电台
关闭再开启；读取结果保存在读取档案中），进入其高级设置模式，最后再退出。
  show            按使用中的每个信道，像高级设置对话框那样打印信道的值和六个项目
                  的值；不写入任何内容
  set             按顺序像调整对话框的确定那样应用每组 --channel/--item/--value
                  （项目 0 到 4 时电台会发射），然后将调整后的存储器写入电台
  --channel C     信道 1..16（使用中）
  --item K        0 功率，1 话筒，2 频偏，3 亚音，4 频率，5 灵敏度（数字或名称）
  --value V       0..255
  --yes           不询问即确认警告（没有终端时必须给出）
  --device PATH   串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                  （默认 /dev/ttyS0../dev/ttyS3）
  --trace FILE    同时把线路上的每个字节以 JSON 行写入 FILE
</source>
        <translation>Radio &gt; Alignment without the dialogs, for a production bench. Both read the
radio (switch it off and on when asked; the read is kept in the archive of
reads), enter its alignment mode and leave it again at the end.
  show            prints, per channel in use, the channel&apos;s values and the six
                  item values as the alignment dialog shows them; writes nothing
  set             applies each --channel/--item/--value in order as the slider
                  dialog&apos;s OK does (the radio transmits for items 0 to 4), then
                  writes the adjusted memory into the radio
  --channel C     channel 1..16 (in use)
  --item K        0 power, 1 mic, 2 deviation, 3 tone, 4 frequency,
                  5 sensitivity (the number or the name)
  --value V       0..255
  --yes           confirm the caution without asking (needed without a terminal)
  --device PATH   the serial device, or COM1..COM4 as mapped in the section
                  [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
  --trace FILE    also write every byte on the wire to FILE as JSON lines
</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将一个文档逐台写入多台电台（批量）</source>
        <translation>write a document into one radio after another (a fleet)</translation>
    </message>
    <message>
        <location filename="../tools/cli/commands.cpp"/>
        <source>将 DOC.p58 逐台写入电台，每台都像 电台操作 &gt; 写入 那样：先读取电台（保存在读取
档案中），拒绝硬件不同的电台，保留电台自己的出厂校准，生产编号和序列号。
两台之间提示“连接下一台电台并打开电源”并等待。失败的电台记入日志，接着编程
下一台。等待电台时按 Ctrl+C 结束；编程中按 Ctrl+C 则在该台完成后结束，决不在
写入中途。每台电台（给出 --count 时全部 N 台）都编程成功时退出状态为 0，否则为 1。
  --count N        N 台后停止（默认：直到 Ctrl+C）
  --ani-start CODE 给电台 ANI 编码 CODE，CODE+1，...（十进制，保持 CODE 的位数：
                   0099 -&gt; 0099，0100，...）；最后一个编码需要更多位数时拒绝
  --log LOG.csv    每台电台追加一行（新建时带标题行）：时间，序列号，生产编号，
                   型号，波段，ANI，结果（ok 或失败原因），写入的映像和之前读取的
                   映像的 SHA-256（均为分割 0 的 430 字节文档），位置，标签和计划值
  --plan PLAN.csv  每台电台自己的值：标题行给出 Serial 或 Position（1 = 第一台），
                   以及 ANI，Label 和 &lt;信道&gt;.&lt;列&gt;（信道表 CSV 的列名，如 3.Tag，
                   5.Receive）；开始前检查整个计划，有不合适的行则不写入任何电台
  --resume         按 --log 继续：日志中已编程的序列号不再写入，ANI 编码和位置
                   从最后一台已编程的电台之后继续（--count 为整个批次的数量）
  --verify         每台写入后再读回（提示时将电台关闭再开启）并比较；有差异则该台
                   失败
  --no-archive     电台原有的数据未能存档时仍然写入该台（默认：该台不写入，记为失败）
  --yes            开始前不询问（仅在终端上询问）
  --lang zh|en     消息和日志结果的语言
  --device PATH    串口设备，或在 ./RP58Win.ini 的 [Devices] 节中映射的 COM1..COM4
                   （默认 /dev/ttyS0../dev/ttyS3）
  --trace FILE     同时把线路上的每个字节以 JSON 行写入 FILE
</source>
        <translation>Writes DOC.p58 into one radio after another, each as Radio &gt; Download does:
reads the radio first (kept in the archive of reads), refuses other hardware,
keeps the radio&apos;s own factory adjustments, production and serial numbers.
Between radios it says &quot;connect the next radio and switch it on&quot; and waits
for it. A radio that fails is logged and the run goes on with the next one.
Ctrl+C while waiting for a radio ends the run; during a radio it ends the run
after that radio, never in the middle of a write. Exit status 0 when every
radio (all N with --count) was programmed, 1 otherwise.
  --count N        stop after N radios (default: until Ctrl+C)
  --ani-start CODE give the radios the ANI codes CODE, CODE+1, ... (decimal,
                   keeping CODE&apos;s width: 0099 -&gt; 0099, 0100, ...); refused when
                   the last code would need more digits
  --log LOG.csv    append one line per radio (created with a header): time,
                   serial number, production number, model, band, ANI, result
                   (ok or the failure), SHA-256 of the image written and of the
                   image read before (each as a 430-byte document with split 0),
                   position, label and the plan&apos;s values
  --plan PLAN.csv  each radio&apos;s own values: the header names Serial or Position
                   (1 = the first radio), then ANI, Label and &lt;channel&gt;.&lt;column&gt;
                   (the channel CSV&apos;s column names, e.g. 3.Tag, 5.Receive); the
                   whole plan is checked first, and nothing is written when a row
                   does not fit
  --resume         go on from --log: serial numbers the log has as programmed
                   are not written again, the ANI codes and positions go on after
                   the last programmed radio (--count is the whole run&apos;s size)
  --verify         read each radio back after its write (switch it off and on
                   when asked) and compare; a difference fails that radio
  --no-archive     write a radio even when its memory could not be archived
                   (by default that radio is not written and fails)
  --yes            do not ask before starting (asked only on a terminal)
  --lang zh|en     language of the messages and the log&apos;s results
  --device PATH    the serial device, or COM1..COM4 as mapped in the section
                   [Devices] of ./RP58Win.ini (default /dev/ttyS0../dev/ttyS3)
  --trace FILE     also write every byte on the wire to FILE as JSON lines
</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_diff.cpp"/>
        <source>默认差频（字节 422–429）：%1</source>
        <translation>Default split (bytes 422–429): %1</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>请将电台关闭并重新开启。</source>
        <translation>Switch the radio off and on.</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>切换到校准模式时线路出错（连接线断开？）：电台可能已处于校准模式。</source>
        <translation>the line failed while switching the radio into the alignment mode (cable cut?): it may be in the alignment mode. </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台已进入校准模式，但拒绝了信道 1，仍处于校准模式。</source>
        <translation>the radio entered the alignment mode but refused channel 1; it is left in the alignment mode. </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台已进入校准模式，但没有应答信道 1 的选择，仍处于校准模式。</source>
        <translation>the radio entered the alignment mode but did not answer the selection of channel 1; it is left in the alignment mode. </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>选择信道 1 时线路出错（连接线断开？）：电台可能仍处于校准模式。</source>
        <translation>the line failed while selecting channel 1 (cable cut?): the radio may be left in the alignment mode. </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台没有进入校准模式</source>
        <translation>the radio did not enter the alignment mode</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>警告：电台没有确认停止发射（%1）。请检查它是否仍在发射，如是，请将电台关闭并重新开启。</source>
        <translation>warning: the radio did not confirm that it stopped transmitting (%1). Check that it is not still transmitting; if it is, switch it off and on.</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台拒绝开始发射（%1）；没有保存也没有写入任何内容。</source>
        <translation>the radio refused to start transmitting (%1); nothing was stored or written.</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台拒绝了 %1；没有写入任何内容。</source>
        <translation>the radio refused %1; nothing was written.</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>电台没有应答（%1）；没有保存也没有写入任何内容。电台可能仍处于校准模式：</source>
        <translation>the radio did not answer (%1); nothing was stored or written. It may be left in the alignment mode: </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>线路出错（%1，连接线断开？）；没有保存也没有写入任何内容。电台可能仍处于校准模式：</source>
        <translation>the line failed (%1, cable cut?); nothing was stored or written. The radio may be left in the alignment mode: </translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>加上 --yes 以确认</source>
        <translation>add --yes to confirm</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>--channel 需要一个数字</source>
        <translation>--channel needs a number</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>--channel 为 1 到 16</source>
        <translation>--channel is 1 to 16</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>--item 为 0..5 或 power、mic、deviation、tone、frequency、sensitivity</source>
        <translation>--item is 0..5 or power, mic, deviation, tone, frequency, sensitivity</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>--value 需要一个数字</source>
        <translation>--value needs a number</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>每个 --channel 都需要自己的 --item 和 --value</source>
        <translation>each --channel needs its own --item and --value</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>set 需要 --channel C --item K --value V</source>
        <translation>set needs --channel C --item K --value V</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>第一个参数为 show 或 set</source>
        <translation>the first argument is show or set</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>show 不接受 --channel</source>
        <translation>show takes no --channel</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_align.cpp"/>
        <source>%1；电台没有进入校准模式</source>
        <translation>%1; the radio did not enter the alignment mode</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_doctor.cpp"/>
        <source>--wait 需要一个秒数（0 到 600）</source>
        <translation>--wait needs a number of seconds (0 to 600)</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_report.cpp"/>
        <source>无法读取批量日志 %1</source>
        <translation>cannot read the fleet log %1</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_program.cpp"/>
        <source>--count 需要 1 到 1000000 之间的数字</source>
        <translation>--count needs a number from 1 to 1000000</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_program.cpp"/>
        <source>--resume 需要 --log</source>
        <translation>--resume needs --log</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_program.cpp"/>
        <source>没有写入任何内容</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <location filename="../tools/cli/cmd_program.cpp"/>
        <source>下一个 ANI 编码需要多于 %1 位</source>
        <translation>the next ANI code would not fit in %1 digits</translation>
    </message>
</context>
</TS>
